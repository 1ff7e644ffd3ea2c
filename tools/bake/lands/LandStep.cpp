/*
 * Bakes a land's source into a JSON template of game objects, along with the maps and meshes that
 * they use. BakeLand reads the source and gives it to a LandWriter, whose Write collects one JSON
 * string for each object and joins them as the template's children. On the way its methods add
 * their files to the job as by-products, and the objects refer to these by name. The shore map has
 * to be added before the sea and the lava are written, because both carry its name in their shader
 * properties.
 */
#include "bake/lands/LandStep.h"

#include "bake/Source.h"
#include "bake/lands/LandMaps.h"
#include "bake/lands/LandMeshes.h"
#include "bake/models/Model.h"

namespace Corvantis::Bake {

namespace {

// Text comes out quoted, so the result can be put into the JSON templates below without quotes
// around it.
template <class T>
std::string Json(const T& value) {
    DataNode node;
    WriteValue(value, node);
    return node.ToJson();
}

// An empty list gives empty text, which still leaves valid JSON between the brackets.
std::string Joined(const std::vector<std::string>& items) {
    return fmt::format("{}", fmt::join(items, ",\n"));
}

/// Writes the template's objects as JSON, and hands the files that they name to the job.
class LandWriter {
public:
    // Keeps references to the job and the source, so both must outlive the writer. The name is the
    // source's path below the content folder without its ending: a/b.land gives a/b.
    LandWriter(Job& job, const LandSource& source)
        : _job(job),
          _source(source),
          _land(source),
          _name(job.Source().lexically_relative(job.Root()).replace_extension()) {}

    std::string Write() {
        // The level is named by the folder that holds the source: Levels/Isle/Ground.land gives
        // Isle.
        const std::string level = _name.parent_path().filename();
        _job.AddByProduct("Levels/Environment/" + level + ".png", DrawPollution(_land));
        _shoreMap = AddFile("Shore", ".png", DrawShore(_land));

        std::vector<std::string> objects{Terrain(), Sea(BuildSea(_land)), Barrier()};
        if (Surface lava = BuildLava(_land); !lava.empty()) objects.push_back(Lava(std::move(lava)));
        for (const DataNode& object : _source.Objects) objects.push_back(Placed(object).ToJson());
        for (const LandChain& chain : _source.Chains) objects.push_back(Chain(chain));
        for (const auto& [name, points] : _source.Trails) objects.push_back(Trail(name, points));
        // Doubled braces stand for single ones in a format string, here and in the methods below.
        return fmt::format(R"({{"Children": [{}]}})", Joined(objects));
    }

private:
    /// Gives the asset's name, quoted.
    std::string AddFile(const std::string& name, const char* extension, std::string bytes) {
        // The file is stored with its extension but referred to without it: Shore.png is named as
        // Shore in the template's own folder.
        _job.AddByProduct(_name / (name + extension), std::move(bytes));
        return Json((_name / name).string());
    }

    std::string AddMesh(const std::string& name, Surface surface, bool withUvs) {
        return AddFile(name, ".glb", WriteGlb({.Name = name, .Surface = std::move(surface)}, withUvs));
    }

    std::string Terrain() {
        const LandPalette& palette = _source.Palette;
        std::vector<std::string> layers;
        // The layers follow the order of Cover, which the weights rely on. Paths borrow the
        // pattern of sand and differ only in colour.
        for (const auto& [color, pattern] : {std::pair(palette.Sand, "Sand"),
                                             {palette.Grass, "Grass"},
                                             {palette.Rock, "Rock"},
                                             {palette.Path, "Sand"}})
            layers.push_back(
                fmt::format(R"({{"Color": {}, "Texture": "Terrains/Patterns/{}"}})", Json(color), pattern));

        // The height of the size is the whole range from Lowest to Highest, which DrawHeights
        // spreads over its 16 bits. The two must agree, or the ground and all that is placed on it
        // would part.
        const std::string data =
            fmt::format(R"({{"Size": {}, "HeightMap": {}, "WeightMap": {}, "Layers": [{}]}})",
                        Json(OnGround(Vector2(_land.Size()), Landscape::Highest - Landscape::Lowest)),
                        AddFile("Heights", ".png", DrawHeights(_land)), AddFile("Weights", ".png", DrawWeights(_land)),
                        Joined(layers));
        // The position is the land's corner with the lowest x and z, at the height that a grey of
        // 0 stands for.
        return fmt::format(R"({{"Name": "Terrain", "Layer": "Ground", "Position": {}, "Components": [
            {{"Type": "Terrain", "Data": {}}}, {{"Type": "TerrainCollider"}}]}})",
                           Json(OnGround(Vector2(-_land.HalfSize()), Landscape::Lowest)),
                           AddFile("Terrain", ".json", data));
    }

    /// What the liquids' shaders need to know of the land.
    std::string LiquidLook() const {
        // The shore map's name is already quoted, so it goes in as it is.
        return fmt::format(
            R"({{"_ShoreMap": {}, "_ShoreMapSize": {}, "_SandColor": {}, "_ShallowColor": {}, "_DeepColor": {}}})",
            _shoreMap, _land.Size(), Json(_source.Palette.Sand), Json(_source.Palette.Shallows),
            Json(_source.Palette.Deeps));
    }

    /// Each piece has a child of its own, so that a view leaves out those that it does not see.
    std::string Sea(std::vector<Surface> pieces) {
        // All pieces share one model file, in which each is a child node with its own surface.
        ModelNode model{.Name = "Sea"};
        std::vector<std::string> children;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // The object, the node in the model and the reference to its mesh, such as Sea#Piece3,
            // must all use this same name.
            const std::string name = fmt::format("Piece{}", i);
            children.push_back(fmt::format(R"({{"Name": "{}", "Template": "World/Liquids/SeaPiece", "Components": [
            {{"Type": "MeshRenderer", "Mesh": {}, "Properties": {}}}]}})",
                                           name, Json((_name / "Sea").string() + "#" + name), LiquidLook()));
            model.Children.push_back({.Name = name, .Surface = std::move(pieces[i])});
        }
        AddFile("Sea", ".glb", WriteGlb(model, false));
        return fmt::format(R"({{"Name": "Sea", "Template": "World/Liquids/Sea", "Children": [{}]}})", Joined(children));
    }

    std::string Lava(Surface surface) {
        const std::string mesh = AddMesh("Lava", std::move(surface), false);
        // Numbered placeholders let the renderer and the collider share one mesh.
        return fmt::format(R"({{"Name": "Lava", "Template": "World/Liquids/Lava", "Components": [
            {{"Type": "MeshRenderer", "Mesh": {0}, "Properties": {1}}}, {{"Type": "MeshCollider", "Mesh": {0}}}]}})",
                           mesh, LiquidLook());
    }

    /// Walls that overlap at their ends, centred on the line.
    std::string Barrier() const {
        constexpr float WallLength = 6, Thickness = 3, Height = 120;
        // Used when the source gives no bounds: a half size of 64 makes a square from -48 to 48.
        const float reach = _land.HalfSize() * 0.75f;
        const std::vector<Vector2> widest{{-reach, -reach}, {-reach, reach}, {reach, reach}, {reach, -reach}};
        const std::vector<Vector2> posts =
            Outline(_source.Bounds.empty() ? widest : _source.Bounds, true).Paced(WallLength);

        std::vector<std::string> walls;
        for (size_t i = 0; i < posts.size(); ++i) {
            // The remainder leads the last wall back to the first post, which closes the ring.
            const Vector2 from = posts[i], to = posts[(i + 1) % posts.size()];
            // Testing one end is enough, since each post is the start of one wall.
            if (std::max(std::abs(from.x), std::abs(from.y)) > _land.HalfSize())
                throw std::runtime_error("the bounds reach beyond the land");
            // The wall is centred between its posts with its length along z. The extra unit makes
            // neighbours overlap: posts 6 apart get a wall 7 long.
            walls.push_back(fmt::format(
                R"({{"Name": "Wall{}", {}, "Components": [{{"Type": "BoxCollider", "Size": {}}}]}})", i,
                PoseBetween(OnGround(from), OnGround(to)), Json(Vector3(Thickness, Height, Distance(from, to) + 1))));
        }
        return fmt::format(R"({{"Name": "Bounds", "Layer": "Barrier", "Children": [{}]}})", Joined(walls));
    }

    /// Turns "At" into "Position".
    DataNode Placed(const DataNode& object) const {
        // Builds a new record member by member, since the source's own nodes are constant. Members
        // other than these two are copied unchanged.
        DataNode placed = DataNode::Record();
        for (const DataNode& member : object.Members()) {
            if (member.Key() == "At") {
                std::vector<float> at;
                Corvantis::ReadValue(at, member, {});
                if (at.size() != 2 && at.size() != 3) member.Fail("expected [x, z] or [x, z, height above the ground]");
                const Vector2 point(at[0], at[1]);
                DataNode position;
                // Two numbers put the object on the ground and a third lifts it: where the ground
                // is at 1.5, [4, 8, 2] becomes (4, 3.5, 8). This is the ground even below a
                // liquid, unlike the surface that chains and trails follow.
                WriteValue(OnGround(point, _land.HeightAt(point) + (at.size() == 3 ? at[2] : 0)), position);
                placed.Set("Position", std::move(position));
            } else if (member.Key() == "Children") {
                DataNode& children = placed.Set("Children", DataNode::List());
                // Children are treated in the same way, however deep they are nested.
                for (const DataNode& child : member.Items()) children.Append(Placed(child));
            } else {
                placed.Set(member.Key(), member);
            }
        }
        return placed;
    }

    /// Sections end to end, each linked to the one before it and the one after.
    std::string Chain(const LandChain& chain) const {
        const std::vector<Vector2> joints = Outline(chain.Points, false).Paced(chain.SectionLength);
        // Sections count from 1, and the first has a name of its own: Initial, Section2, Section3
        // and so on.
        const auto nameOf = [](size_t index) { return index == 1 ? "Initial" : fmt::format("Section{}", index); };
        const auto link = [](const char* name, const std::string& other) {
            // A link is a child of its section, so two steps up lead to the chain, where the other
            // sections are. No partner is written as null.
            return fmt::format(R"({{"Name": "{}", "Components": [{{"Type": "Linkage", "Other": {}}}]}})", name,
                               other.empty() ? "null" : Json("../../" + other));
        };

        std::vector<std::string> sections;
        // Each section spans two joints, so there is one fewer than there are joints, and a single
        // joint makes none.
        for (size_t i = 1; i < joints.size(); ++i) {
            // The source stands beside the chain rather than in it, which takes one more step up:
            // a source named Pump is reached as ../../../Pump.
            const std::string before = i > 1 ? nameOf(i - 1) : chain.Source.empty() ? "" : "../" + chain.Source;
            const std::string after = i + 1 < joints.size() ? nameOf(i + 1) : "";
            sections.push_back(fmt::format(R"({{"Name": "{}", "Template": {}, {}, "Children": [{}, {}]}})", nameOf(i),
                                           Json(chain.Section),
                                           PoseBetween(SurfaceAt(_land, joints[i - 1]), SurfaceAt(_land, joints[i])),
                                           link("In", before), link("Out", after)));
        }
        return fmt::format(R"({{"Name": {}, "Template": {}, "Children": [{}]}})", Json(chain.Name),
                           Json(chain.Template), Joined(sections));
    }

    /// A path and the strip along it, made as the game's mesher makes it, so that the two measure distance alike.
    std::string Trail(const std::string& name, const std::vector<Vector2>& points) {
        // Close points, because progress is only looked for next to the nearest of them.
        constexpr float PointSpacing = 2;
        // Serves both the mesh baked here and the PathMesher component written below, so the two
        // cannot differ.
        const Paths::PathStripSettings strip{.Width = 1.3f,
                                             .FadeInDistance = 1.5f,
                                             .FadeOutDistance = 3,
                                             .ConformToTerrain = true,
                                             .TerrainHeightOffset = 0.12f};
        std::vector<Vector3> path;
        // Each point is raised to the ground or to the liquid above it, so a trail can cross
        // water.
        for (const Vector2& point : Outline(points, false).Paced(PointSpacing)) path.push_back(SurfaceAt(_land, point));
        const std::string mesh = AddMesh("Trails/" + name, BuildTrail(_land, path, strip), true);
        DataNode mesher = DataNode::Record(), settings;
        mesher.Set("Type", DataNode::Text("PathMesher"));
        WriteValue(strip, settings);
        // Copied one by one, so that the settings stand next to Type in a single record.
        for (const DataNode& member : settings.Members()) mesher.Set(member.Key(), member);
        return fmt::format(R"({{"Name": {}, "Template": "World/Trail", "Components": [
            {{"Type": "Path", "Points": {}}}, {}, {{"Type": "MeshRenderer", "Mesh": {}}}]}})",
                           Json(name), Json(path), mesher.ToJson(), mesh);
    }

    // Gives two members without braces, to be set among those of an object: the midpoint, and a
    // rotation that looks from one point to the other. The points must differ, or there is no
    // direction to look in.
    static std::string PoseBetween(Vector3 from, Vector3 to) {
        return fmt::format(R"("Position": {}, "Rotation": {})", Json((from + to) / 2.0f),
                           Json(LookRotation(to - from)));
    }

    Job& _job;
    const LandSource& _source;
    Landscape _land;
    FilePath _name;  ///< The template's, and that of the folder for its by-products.
    // Quoted, and empty until Write has added the map.
    std::string _shoreMap;
};

}

std::string BakeLand(Job& job) {
    // Reading through the job also makes the source one of its inputs.
    const auto source = ReadSource<LandSource>(job, job.Source());
    return LandWriter(job, source).Write();
}

}

/*
 * Turns a model source into a tree of nodes with full and coarse surfaces, and then into glTF
 * bytes. BakeModel builds the same source twice, pairs the two trees node by node, and settles
 * colours and materials last. Within a build, a shape passes through a fixed chain: form,
 * deformation, normals, placement, colour, material, copies. Groups and borrowed models enter that
 * chain as forms, which is how shapes nest. Materials fill from the inside out, because a default
 * only reaches triangles that still have none.
 */
#include "bake/models/ModelStep.h"

#include "bake/Source.h"
#include "bake/models/Forms.h"
#include "bake/models/Model.h"
#include "bake/models/ModelSource.h"

namespace Corvantis::Bake {

namespace {

using Palette = std::map<std::string, Color>;

const Matrix4 Reflection = ComposeMatrix({}, {}, {-1, 1, 1});

template <class Visit>
void ForEachCorner(Surface& surface, Visit visit) {
    for (Triangle& triangle : surface) std::ranges::for_each(triangle.Corners, visit);
}

// Width runs from 1 at the lowest corner to Taper at the highest, so Taper 0.5 scales a corner
// halfway up by 0.75 in x and z. The noise depends only on place and seed, so corners in the same
// place move together and no gap opens between them.
void Deform(Surface& surface, const Shape& shape) {
    const Vector2 height = Extent(surface, Direction::Up);
    ForEachCorner(surface, [&](Corner& corner) {
        const float width = Lerp(1, shape.Taper, InverseLerp(height.x, height.y, corner.Position.y));
        corner.Position *= Vector3(width, 1, width);
        corner.Position += NoiseAt(corner.Position, shape.Seed) * shape.Jitter;
    });
    // A Taper of 0 pinches the top to a point and leaves triangles without area. They must go
    // before ComputeNormals, which normalizes every facing.
    std::erase_if(surface, [](const Triangle& triangle) { return LengthSquared(triangle.Facing()) == 0; });
}

// Without Along, colours follow Uv.y. With it, they follow the reach in that direction, rescaled
// to this surface's own extent. There must be at least one colour.
void Paint(Surface& surface, const Shape& shape, const std::vector<Color>& colors) {
    const Vector2 extent = Extent(surface, shape.Along.value_or(Direction::Up));
    const auto progress = [&](const Corner& corner) {
        return shape.Along ? InverseLerp(extent.x, extent.y, Dot(corner.Position, *shape.Along)) : corner.Uv.y;
    };
    const int last = static_cast<int>(colors.size()) - 1;
    for (Triangle& triangle : surface) {
        const auto [low, high] = std::ranges::minmax(
            {progress(triangle.Corners[0]), progress(triangle.Corners[1]), progress(triangle.Corners[2])});
        // With 4 bands, corners from 0.5 to 0.7 have their middle at 0.6, and 2.4 floors to band 2
        // for the whole triangle. The min keeps a middle of exactly 1 in the last band.
        const int band = std::min(FloorToInt((low + high) / 2 * static_cast<float>(shape.Bands)), shape.Bands - 1);
        for (Corner& corner : triangle.Corners) {
            // Three colours make `last` 2, so progress 0.75 gives stop 1.5, halfway between
            // colours 1 and 2.
            const float stop = progress(corner) * static_cast<float>(last);
            const int below = Clamp(FloorToInt(stop), 0, last);
            corner.Tint = shape.Bands > 0 ? colors[band % colors.size()]
                                          : Lerp(colors[below], colors[std::min(below + 1, last)],
                                                 stop - static_cast<float>(below));
        }
    }
}

void Mottle(Surface& surface, const Shape& shape) {
    for (Triangle& triangle : surface) {
        // One shade for the whole triangle keeps its facet even. Mottle 0.2 gives factors from 0.8
        // to 1.2.
        const float shade = 1 + NoiseAt(triangle.Centre(), shape.Seed).x * shape.Mottle;
        for (Corner& corner : triangle.Corners) corner.Tint = corner.Tint * Color{shade, shade, shade};
    }
}

// Ring 4 with Row 3 makes 12 copies, and Mirror doubles them to 24. The shape is already placed,
// so its distance from the y axis sets the radius of the ring.
Surface Multiply(const Surface& one, const Shape& shape) {
    Surface all;
    for (int place = 0; place < shape.Ring; ++place) {
        for (int step = 0; step < shape.Row; ++step) {
            const Vector3 luck = NoiseAt(Vector3(place, step, 0), shape.Seed) * shape.Vary;
            // Ring 4 without Vary gives yaws of 0, 90, 180 and 270. The step is turned by the same
            // yaw, so each row runs in its own direction.
            const float yaw = 360 * (static_cast<float>(place) + luck.x) / static_cast<float>(shape.Ring);
            const Quaternion turn = FromEuler(0, yaw, 0);
            Surface copy = one;
            Transform(copy, ComposeMatrix(turn * (shape.Step * static_cast<float>(step)), turn, Vector3(1 + luck.y)));
            Append(all, copy);
        }
    }
    if (shape.Mirror) {
        Surface twin = all;
        Transform(twin, Reflection);
        Append(all, twin);
    }
    return all;
}

void DefaultMaterial(Surface& surface, const std::string& material) {
    for (Triangle& triangle : surface) {
        if (triangle.Material.empty()) triangle.Material = material;
    }
}

// Mirrors a node across its parent's x = 0. Turns about x stay as they are, while those about y
// and z reverse. Children sit in the node's own space, so they need the same treatment. Coarse is
// still empty at this point.
ModelNode Reflected(ModelNode node) {
    node.Position.x *= -1;
    node.Rotation = {node.Rotation.w, node.Rotation.x, -node.Rotation.y, -node.Rotation.z};
    Transform(node.Surface, Reflection);
    for (ModelNode& child : node.Children) child = Reflected(child);
    return node;
}

// Prefixes the whole subtree, so both copies of a mirrored part keep distinct names: "Arm" with a
// child "Hand" becomes "LeftArm" and "LeftHand".
ModelNode OnSide(ModelNode node, std::string_view side) {
    node.Name.insert(0, side);
    for (ModelNode& child : node.Children) child = OnSide(child, side);
    return node;
}

// The result is in the space of the node's parent: children are merged into this node's space
// first, then carried along by its transform.
Surface Merged(const ModelNode& node) {
    Surface surface = node.Surface;
    for (const ModelNode& child : node.Children) Append(surface, Merged(child));
    Transform(surface, ComposeMatrix(node.Position, node.Rotation, Vector3(1)));
    return surface;
}

/// Gives each node of the model the surface of the same node of its coarse build, where that has a quarter fewer
/// triangles or better.
void AttachCoarse(ModelNode& node, ModelNode& coarse) {
    // For 100 triangles, a coarse 75 gives 300 <= 300 and is kept, while 76 gives 304 and leaves
    // Coarse empty.
    if (coarse.Surface.size() * 4 <= node.Surface.size() * 3) node.Coarse = std::move(coarse.Surface);
    // Both trees must come from the same source, so that their children match in number and order.
    for (size_t i = 0; i < node.Children.size(); ++i) AttachCoarse(node.Children[i], coarse.Children[i]);
}

/// About 60% of the count, but never less than the least that keeps a form's outline.
int Coarser(int count, int least) {
    // With a least of 5, 12 becomes 7, 8 becomes 5, and 4 stays 4.
    return count <= least ? count : std::max(least, RoundToInt(static_cast<float>(count) * 0.6f));
}

/// glTF keeps vertex colours in linear light.
void Finish(ModelNode& node) {
    for (Surface* surface : {&node.Surface, &node.Coarse}) {
        DefaultMaterial(*surface, "Lit");
        ForEachCorner(*surface, [](Corner& corner) {
            Color& tint = corner.Tint;
            // Mottling can push a channel past 1, hence the clamp. A value of 0.5 becomes about
            // 0.22, and a second pass would darken it again, so this runs once per node.
            for (float* channel : {&tint.r, &tint.g, &tint.b}) *channel = std::pow(Clamp01(*channel), 2.2f);
        });
    }
    std::ranges::for_each(node.Children, Finish);
}

class ModelBuilder {
public:
    /// A coarse builder cuts curves and spins into fewer pieces.
    ModelBuilder(Job& job, bool coarse) : _job(job), _coarse(coarse) {
        if (const auto file = job.FindShared("Colors.palette")) _palette = ReadSource<Palette>(job, *file);
    }

    ModelNode Build(const ModelPart& part) {
        ModelNode node{part.Name, part.At, FromEuler(part.Turn), Build(part.Shapes)};
        DefaultMaterial(node.Surface, part.Material);
        for (const ModelPart& childPart : part.Parts) {
            const ModelNode child = Build(childPart);
            if (childPart.Mirror) node.Children.push_back(OnSide(Reflected(child), "Left"));
            node.Children.push_back(OnSide(child, childPart.Mirror ? "Right" : ""));
        }
        return node;
    }

private:
    Surface Build(const std::vector<Shape>& shapes) {
        Surface surface;
        for (const Shape& shape : shapes) Append(surface, Build(shape));
        return surface;
    }

    Surface Build(const Shape& shape) {
        Surface surface = Form(shape);
        Deform(surface, shape);
        // Groups and borrowed models keep the normals that their own shapes were given.
        if (shape.Use.empty() && shape.Shapes.empty())
            ComputeNormals(surface, shape.Crease.value_or(shape.Blob ? 180 : 60));
        Transform(surface, ComposeMatrix(shape.At, FromEuler(shape.Turn), shape.Scale));
        ForEachCorner(surface, [&](Corner& corner) {
            corner.Normal = Normalized(corner.Normal + Direction::Up * shape.Lift);
            // A Lift of 1 cancels a normal that points straight down, which would leave no
            // direction to shade by.
            if (corner.Normal == Vector3(0)) corner.Normal = Direction::Up;
        });

        std::vector<Color> colors;
        for (const std::string& name : shape.Colors) colors.push_back(FindColor(name));
        if (!colors.empty()) Paint(surface, shape, colors);
        Mottle(surface, shape);
        DefaultMaterial(surface, shape.Material);
        return Multiply(surface, shape);
    }

    Surface Form(const Shape& shape) {
        const std::array given{shape.Blob.has_value(), shape.Box.has_value(), shape.Lathe.size() > 1,
                               shape.Tube.size() > 1,  shape.Leaf.size() > 1, shape.Extrude.size() > 2,
                               !shape.Shapes.empty(),  !shape.Use.empty()};
        // Too few points do not count as a form: an Extrude of two points on its own gives a count
        // of 0 and fails here.
        if (std::ranges::count(given, true) != 1) throw std::runtime_error("a shape needs exactly one complete form");
        if (shape.Sides < 3 || shape.Rings.value_or(2) < 2 || shape.Curve < 1)
            throw std::runtime_error("too few Sides, Rings or Curve pieces");
        // 5 sides and 3 rings still make a round blob, and 5 sides a round tube. Stripes need every piece along. Boxes
        // lose their bevels.
        const int sides = _coarse ? Coarser(shape.Sides, 5) : shape.Sides;
        const bool keepsLength = !_coarse || shape.Bands > 0;
        // Without Rings, 8 sides give 5 rings. A coarse build cuts the sides to 5 and so gets 5 /
        // 2 + 1 = 3, unless Bands holds the rings at 5.
        const int rings = keepsLength   ? shape.Rings.value_or(shape.Sides / 2 + 1)
                          : shape.Rings ? Coarser(*shape.Rings, 3)
                                        : sides / 2 + 1;
        const int pieces = keepsLength ? shape.Curve : Coarser(shape.Curve, 1);
        const float bevel = _coarse ? 0 : shape.Bevel;
        // Transform inverts the matrix for its normals, which a zero on any axis makes impossible.
        if (shape.Scale.x * shape.Scale.y * shape.Scale.z == 0) throw std::runtime_error("a Scale of 0 leaves nothing");

        const auto curved = [&](const auto& points) { return Forms::Curved(points, pieces, !shape.Extrude.empty()); };
        if (shape.Blob) return Forms::Blob(*shape.Blob, sides, rings);
        if (shape.Box) return Forms::Box(*shape.Box, bevel);
        if (shape.Lathe.size() > 1) return Forms::Lathe(curved(shape.Lathe), sides);
        if (shape.Tube.size() > 1) return Forms::Tube(curved(shape.Tube), sides);
        if (shape.Leaf.size() > 1) return Forms::Leaf(curved(shape.Leaf), shape.Fold);
        if (shape.Extrude.size() > 2) return Forms::Extrusion(curved(shape.Extrude), shape.Depth, shape.Bevel);
        return shape.Use.empty() ? Build(shape.Shapes) : Borrow(shape.Use);
    }

    Surface Borrow(const std::string& name) {
        // The set holds only the models being borrowed at this moment. Two shapes may use the same
        // model side by side, but a chain that leads back to a model fails instead of recursing
        // forever.
        if (!_borrowing.insert(name).second) throw std::runtime_error(name + " uses itself");
        auto source = ReadSource<ModelPart>(_job, _job.Root() / (name + ".model"));
        // It takes its user's material instead, which saves a draw call.
        source.Material.clear();
        Surface surface = Merged(Build(source));
        _borrowing.erase(name);
        return surface;
    }

    Color FindColor(const std::string& name) const {
        // The palette goes first; only a name it lacks is read as a "#" colour.
        if (const auto known = _palette.find(name); known != _palette.end()) return known->second;
        if (!name.starts_with('#')) throw std::runtime_error("the palette has no \"" + name + '"');
        Color color;
        ReadValue(color, DataNode::Text(name), {});
        return color;
    }

    Job& _job;
    bool _coarse;
    Palette _palette;
    std::set<std::string> _borrowing;
};

}

std::string BakeModel(Job& job) {
    const auto source = ReadSource<ModelPart>(job, job.Source());
    ModelNode root = ModelBuilder(job, false).Build(source);
    if (Merged(root).empty()) throw std::runtime_error("the model has no shapes");
    ModelNode coarse = ModelBuilder(job, true).Build(source);
    // This moves surfaces out of `coarse`, and has to precede Finish so that both surfaces of a
    // node get their materials and linear colours.
    AttachCoarse(root, coarse);
    root.Name = job.Source().stem();
    Finish(root);
    return WriteGlb(root, source.Uvs);
}

}

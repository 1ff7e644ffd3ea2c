#pragma once

#include "platform/core/FunctionRef.h"
#include "platform/render/Texture.h"
#include "world/filters/PositionFilter.h"
#include "world/paths/Path.h"

// What is built from a path is built ahead of play and saved with the level, and the game never runs these generators:
// their operations are the base's, which do nothing. Only a mesher's strip is built, by the baker for each land's
// trail, and the trail reads the mesher's UvScale while it plays; the comment on each class says which of its
// settings those read. Every other setting is carried: nothing in the game or the baker reads it, and it stays so that
// a scene or a template that writes it still loads (a field that its type does not describe is an error in the file),
// with the default that a file may leave out.

namespace Corvantis::Isolines {
class FieldBehaviour;
}

namespace Corvantis::Paths {

/// `Path` is what a mesher's strip follows. When and where a generator builds again is carried.
class PathGenerator : public Generators::Generator {
public:
    Ref<Paths::Path> Path;
    bool AutoRegenerate = true;
    bool UseFilters = false;
    bool DeactivateIfFiltersFail = true;
    Filters::FilterList Filters;

    static void Describe(TypeBuilder<PathGenerator>& type);
};

/// Colliders along a path, `Width` wide and `Height` high. They are built ahead of play and saved, so all of its
/// settings are carried; no content uses one.
class PathCollider : public PathGenerator, public ForAuthoring {
public:
    static constexpr float BuildTimeout = 1.0f;  ///< Seconds.
    static constexpr float ControlPointDistanceTolerance = 0.01f;
    static constexpr int32_t VerticesPerSection = 4;

    float SegmentLength = 1;
    float Width = 1;
    float Height = 5;
    float Offset = 0;
    float OffsetScale = 1;
    float OffsetMin = 0;
    float OffsetMax = 0;
    float InsideWidthVariation = 0;
    float OutsideWidthVariation = 0;
    bool ConformToTerrain = false;
    float TerrainHeightOffset = 0.01f;
    bool ConstrainHeight = false;
    float ConstrainedHeight = 0;

    static void Describe(TypeBuilder<PathCollider>& type);
};

/// What the meshers share: the sorting that their renderer is given, whether their mesh also shapes a collider, and the
/// id of the mesh that they made. All carried: a saved renderer keeps its own sorting, and the trail's draws in the
/// default one.
class PathMesh : public PathGenerator {
public:
    bool UseSortingLayer = true;
    int32_t SortingLayer = 0;
    int32_t SortingOrder = -1;
    bool ApplyToCollider = true;
    std::string _generatedGuid;

    static void Describe(TypeBuilder<PathMesh>& type);
};

/// Fills a closed path with a triangulated surface. Built ahead of play and saved, so all carried; no content uses one.
class PathFiller : public PathMesh, public ForAuthoring {
public:
    float MaxEdgeLength = 1;
    float TriangulationDistanceThreshold = 1;
    int32_t TriangulationMaxEdgeSplits = 0;
    float TriangulationRefinementAngle = 10;  ///< Degrees.
    Vector2 UvTilingOffset;
    Vector2 UvTilingInterval{0.125f, 0.125f};

    static void Describe(TypeBuilder<PathFiller>& type);
};

/// A corner of a mesher's strip, in the path's space.
struct PathMeshVertex {
    Vector3 Position;
    Vector2 Uv;
    float Alpha = 1;
};

/// Corners, and quads of four of them clockwise seen from above.
struct PathStrip {
    std::vector<PathMeshVertex> Vertices;
    std::vector<std::array<uint32_t, 4>> Quads;
};

/// What a mesher's strip is made with: the mesher's own fields, which the baker also writes for a trail.
struct PathStripSettings {
    float Width = 1;
    Vector2 UvScale{1, 1};  ///< x: texture units for each unit along the path; y: across it.
    Vector2 UvOffset;
    float FadeInDistance = 0;   ///< Over which the strip's alpha rises from its start.
    float FadeOutDistance = 0;  ///< Over which it falls to its end.
    bool FadeWhenClosed = false;
    bool ConformToTerrain = false;
    float TerrainHeightOffset = 0.01f;
    bool ConstrainHeight = false;
    float ConstrainedHeight = 0;

    static void Describe(TypeBuilder<PathStripSettings>& type);
};

/// A flat strip across the sampled points of a spline through `points`, so that the texture's u is the distance
/// along it times `UvScale.x`, measured as a path measures itself. `groundAt` gives the height of the ground under a
/// point, for `ConformToTerrain`. Throws for a line shorter than a millimetre.
PathStrip BuildPathStrip(std::span<const Vector3> points, bool closed, int32_t resolution,
                         const PathStripSettings& settings, FunctionRef<float(Vector3)> groundAt);

/// Lays a strip along a path. The strip reads the settings of PathStripSettings, and is built in the path's own space
/// whatever `ConstrainHeightSpace` says; `ColorForTerrainLayerIndex` names the layer of ColorForTerrainLayerTexture.
/// The rest, which shape a richer mesh (offsets, variations of width, a cross section, tiling and colours), is carried.
class PathMesher : public PathMesh, public PathStripSettings {
public:
    enum class HeightSpace { Self, World };

    static constexpr float BuildTimeout = 1.0f;  ///< Seconds.
    static constexpr float ControlPointDistanceTolerance = 0.01f;

    float SegmentLength = 1;
    float Offset = 0;
    float OffsetScale = 1;
    float OffsetMin = 0;
    float OffsetMax = 0;
    float InsideWidthVariation = 0;
    float OutsideWidthVariation = 0;
    bool UseCrossSection = false;
    int32_t CrossSectionVertexCount = 2;
    Curve CrossSection;
    float Height = 0.25f;
    float TilingLength = 1;
    bool UseColorForDistance = false;
    Gradient ColorForDistance;
    bool UseColorForCrossSection = false;
    Gradient ColorForCrossSection;
    bool UseColorForElevation = false;
    Gradient ColorForElevation;
    Vector2 ColorElevationRange{0, 1};
    bool UseColorForTerrainLayer = false;
    int32_t ColorForTerrainLayerIndex = 0;
    float ColorForTerrainLayerAlpha = 0;
    bool UseColorForControlPointDistance = false;
    Gradient ColorForControlPointDistance;
    bool UseColorField = false;
    Ref<Isolines::FieldBehaviour> ColorField;
    Gradient ColorForField;
    float ColorFieldMaxValue = 10;
    float MaxControlPointDistance = 10;
    HeightSpace ConstrainHeightSpace = HeightSpace::Self;

    static void Describe(TypeBuilder<PathMesher>& type);

    Ref<Texture> ColorForTerrainLayerTexture() const;

    /// Along `Path`, in its space.
    PathStrip BuildStrip(FunctionRef<float(Vector3)> groundAt) const;
};

/// Makes `Path` from `PathToOffset`, moved by `Offset`. Made ahead of play and saved, so all carried; no content uses
/// one.
class PathOffsetter : public PathGenerator, public ForAuthoring {
public:
    Ref<Paths::Path> PathToOffset;
    Vector3 Offset;
    bool InheritClosed = true;

    static void Describe(TypeBuilder<PathOffsetter>& type);
};

/// The templates that a placer draws from, and those that it takes by the angle of the path; carried with it.
struct WeightedRandomObject {
    Ref<SceneObject> Prefab;
    float Weight = 0;

    static void Describe(TypeBuilder<WeightedRandomObject>& type);
};

struct ObjectForAngle {
    Ref<SceneObject> Prefab;
    Vector2 AngleRange;  ///< Degrees.

    static void Describe(TypeBuilder<ObjectForAngle>& type);
};

/// Places objects along a path, or at its control points. They are placed ahead of play and saved, so all of its
/// settings are carried; no content uses one.
class PathPlacer : public PathGenerator, public ForAuthoring {
public:
    enum class ObjectPlacementMethod { Single, WeightedRandom, Spawner, ByAngle };
    enum class PlacementDirection { Tangent, PreviousSegment, NextSegment };

    static constexpr float PlaceObjectsTimeout = 2.0f;  ///< Seconds.

    Ref<SceneObject> Container;
    ObjectPlacementMethod Method = ObjectPlacementMethod::Single;
    Ref<SceneObject> ObjectToPlace;
    std::vector<WeightedRandomObject> ObjectsToPlace;
    std::vector<ObjectForAngle> ObjectsForAngles;
    Ref<Component> Spawner;  ///< A stochastic spawner.
    int32_t MaxObjectCount = 100;
    int32_t RandomSeed = 0;
    bool GenerateProceduralObjects = false;
    bool PlaceAlongPath = true;
    Vector2 InitialDistance{0, 0};         ///< A range.
    Vector2 DistanceBetweenObjects{5, 5};  ///< A range.
    bool UseDistanceAdjustmentForAngle = false;
    Curve DistanceAdjustmentForAngle;
    bool FitAlongPath = false;
    float FitObjectWidth = 4;
    float FitSegmentMinLength = 2;
    float FitSegmentMargins = 0;
    bool PlaceAtControlPoints = false;
    bool PlaceAtInitialControlPoint = false;
    bool PlaceAtFinalControlPoint = false;
    PlacementDirection ControlPointPlacementDirection = PlacementDirection::Tangent;
    Vector3 ControlPointPlacementOffset;
    Vector3 ControlPointPlacementOffsetInitial;
    Vector3 ControlPointPlacementOffsetFinal;
    Vector3 OffsetMin;
    Vector3 OffsetMax;
    bool ConformToTerrain = false;
    float TerrainHeightOffset = 0.01f;
    float TerrainConformMinHeight = -0.5f;
    bool ConformToGround = false;
    LayerMask GroundLayerMask;
    bool OrientToPath = true;
    Vector3 RotationMin;  ///< Degrees.
    Vector3 RotationMax;
    bool ApplyScaling = false;
    Vector2 ScaleRange{1, 1};
    bool UseScaleDistribution = false;
    Curve ScaleDistribution;
    bool UseScaleDistanceProfile = false;
    Curve ScaleDistanceProfile;
    bool ScaleAffectsDistance = false;
    float FlipProbability = 0;

    static void Describe(TypeBuilder<PathPlacer>& type);
};

}

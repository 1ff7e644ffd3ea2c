/*
 * Describes the settings of generators that work from a path, and turns a path into a strip of
 * quads. BuildStrip passes a mesher's path and settings to BuildPathStrip, which samples the
 * spline into a line, measures the distance along it, lays a pair of vertices across each sample
 * and joins neighbouring pairs. The same running distance drives both the texture coordinate and
 * the fade at the ends.
 */
#include "world/paths/PathGenerators.h"

#include "world/isolines/Fields.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Paths {

// The generators below build on this through Base, so a field added here reaches them all. Each
// string is a literal of its own: renaming a member leaves the described name as it was.
void PathGenerator::Describe(TypeBuilder<PathGenerator>& type) {
    type.Base<Generator>()
        .Field("Path", &PathGenerator::Path)
        .Field("AutoRegenerate", &PathGenerator::AutoRegenerate)
        .Field("UseFilters", &PathGenerator::UseFilters)
        .Field("DeactivateIfFiltersFail", &PathGenerator::DeactivateIfFiltersFail)
        .Field("Filters", &PathGenerator::Filters);
}

void PathCollider::Describe(TypeBuilder<PathCollider>& type) {
    type.Base<PathGenerator>()
        .Field("SegmentLength", &PathCollider::SegmentLength)
        .Field("Width", &PathCollider::Width)
        .Field("Height", &PathCollider::Height)
        .Field("Offset", &PathCollider::Offset)
        .Field("OffsetScale", &PathCollider::OffsetScale)
        .Field("OffsetMin", &PathCollider::OffsetMin)
        .Field("OffsetMax", &PathCollider::OffsetMax)
        .Field("InsideWidthVariation", &PathCollider::InsideWidthVariation)
        .Field("OutsideWidthVariation", &PathCollider::OutsideWidthVariation)
        .Field("ConformToTerrain", &PathCollider::ConformToTerrain)
        .Field("TerrainHeightOffset", &PathCollider::TerrainHeightOffset)
        .Field("ConstrainHeight", &PathCollider::ConstrainHeight)
        .Field("ConstrainedHeight", &PathCollider::ConstrainedHeight);
}

// The shared layer under PathFiller and PathMesher: what is added here shows up in both of their
// descriptions.
void PathMesh::Describe(TypeBuilder<PathMesh>& type) {
    type.Base<PathGenerator>()
        .Field("UseSortingLayer", &PathMesh::UseSortingLayer)
        .Field("SortingLayer", &PathMesh::SortingLayer)
        .Field("SortingOrder", &PathMesh::SortingOrder)
        .Field("ApplyToCollider", &PathMesh::ApplyToCollider)
        .Field("_generatedGuid", &PathMesh::_generatedGuid);
}

void PathFiller::Describe(TypeBuilder<PathFiller>& type) {
    type.Base<PathMesh>()
        .Field("MaxEdgeLength", &PathFiller::MaxEdgeLength)
        .Field("TriangulationDistanceThreshold", &PathFiller::TriangulationDistanceThreshold)
        .Field("TriangulationMaxEdgeSplits", &PathFiller::TriangulationMaxEdgeSplits)
        .Field("TriangulationRefinementAngle", &PathFiller::TriangulationRefinementAngle)
        .Field("UvTilingOffset", &PathFiller::UvTilingOffset)
        .Field("UvTilingInterval", &PathFiller::UvTilingInterval);
}

// A mesher also serves as the PathStripSettings of its own strip, so the fields it has in common
// with those, such as Width, UvScale and the fades, shape what BuildStrip returns. Others, such as
// SegmentLength, the cross section and the colours, do not enter into it.
void PathMesher::Describe(TypeBuilder<PathMesher>& type) {
    type.Base<PathMesh>()
        .Field("SegmentLength", &PathMesher::SegmentLength)
        .Field("Width", &PathMesher::Width)
        .Field("Offset", &PathMesher::Offset)
        .Field("OffsetScale", &PathMesher::OffsetScale)
        .Field("OffsetMin", &PathMesher::OffsetMin)
        .Field("OffsetMax", &PathMesher::OffsetMax)
        .Field("InsideWidthVariation", &PathMesher::InsideWidthVariation)
        .Field("OutsideWidthVariation", &PathMesher::OutsideWidthVariation)
        .Field("UseCrossSection", &PathMesher::UseCrossSection)
        .Field("CrossSectionVertexCount", &PathMesher::CrossSectionVertexCount)
        .Field("CrossSection", &PathMesher::CrossSection)
        .Field("Height", &PathMesher::Height)
        .Field("UvScale", &PathMesher::UvScale)
        .Field("UvOffset", &PathMesher::UvOffset)
        .Field("TilingLength", &PathMesher::TilingLength)
        .Field("FadeInDistance", &PathMesher::FadeInDistance)
        .Field("FadeOutDistance", &PathMesher::FadeOutDistance)
        .Field("FadeWhenClosed", &PathMesher::FadeWhenClosed)
        .Field("UseColorForDistance", &PathMesher::UseColorForDistance)
        .Field("ColorForDistance", &PathMesher::ColorForDistance)
        .Field("UseColorForCrossSection", &PathMesher::UseColorForCrossSection)
        .Field("ColorForCrossSection", &PathMesher::ColorForCrossSection)
        .Field("UseColorForElevation", &PathMesher::UseColorForElevation)
        .Field("ColorForElevation", &PathMesher::ColorForElevation)
        .Field("ColorElevationRange", &PathMesher::ColorElevationRange)
        .Field("UseColorForTerrainLayer", &PathMesher::UseColorForTerrainLayer)
        .Field("ColorForTerrainLayerIndex", &PathMesher::ColorForTerrainLayerIndex)
        .Field("ColorForTerrainLayerAlpha", &PathMesher::ColorForTerrainLayerAlpha)
        .Field("UseColorForControlPointDistance", &PathMesher::UseColorForControlPointDistance)
        .Field("ColorForControlPointDistance", &PathMesher::ColorForControlPointDistance)
        .Field("UseColorField", &PathMesher::UseColorField)
        .Field("ColorField", &PathMesher::ColorField)
        .Field("ColorForField", &PathMesher::ColorForField)
        .Field("ColorFieldMaxValue", &PathMesher::ColorFieldMaxValue)
        .Field("MaxControlPointDistance", &PathMesher::MaxControlPointDistance)
        .Field("ConformToTerrain", &PathMesher::ConformToTerrain)
        .Field("TerrainHeightOffset", &PathMesher::TerrainHeightOffset)
        .Field("ConstrainHeight", &PathMesher::ConstrainHeight)
        .Field("ConstrainedHeight", &PathMesher::ConstrainedHeight)
        .Field("ConstrainHeightSpace", &PathMesher::ConstrainHeightSpace)
        .Property("ColorForTerrainLayerTexture", &PathMesher::ColorForTerrainLayerTexture);
}

// PathToOffset stands beside the Path that comes with PathGenerator, so the two must be kept
// apart.
void PathOffsetter::Describe(TypeBuilder<PathOffsetter>& type) {
    type.Base<PathGenerator>()
        .Field("PathToOffset", &PathOffsetter::PathToOffset)
        .Field("Offset", &PathOffsetter::Offset)
        .Field("InheritClosed", &PathOffsetter::InheritClosed);
}

void WeightedRandomObject::Describe(TypeBuilder<WeightedRandomObject>& type) {
    type.Field("Prefab", &WeightedRandomObject::Prefab).Field("Weight", &WeightedRandomObject::Weight);
}

void ObjectForAngle::Describe(TypeBuilder<ObjectForAngle>& type) {
    type.Field("Prefab", &ObjectForAngle::Prefab).Field("AngleRange", &ObjectForAngle::AngleRange);
}

// PlaceAlongPath and PlaceAtControlPoints are separate fields, so setting one does not clear the
// other; the settings for each follow it in the list.
void PathPlacer::Describe(TypeBuilder<PathPlacer>& type) {
    type.Base<PathGenerator>()
        .Field("Container", &PathPlacer::Container)
        .Field("Method", &PathPlacer::Method)
        .Field("ObjectToPlace", &PathPlacer::ObjectToPlace)
        .Field("ObjectsToPlace", &PathPlacer::ObjectsToPlace)
        .Field("ObjectsForAngles", &PathPlacer::ObjectsForAngles)
        .Field("Spawner", &PathPlacer::Spawner)
        .Field("MaxObjectCount", &PathPlacer::MaxObjectCount)
        .Field("RandomSeed", &PathPlacer::RandomSeed)
        .Field("GenerateProceduralObjects", &PathPlacer::GenerateProceduralObjects)
        .Field("PlaceAlongPath", &PathPlacer::PlaceAlongPath)
        .Field("InitialDistance", &PathPlacer::InitialDistance)
        .Field("DistanceBetweenObjects", &PathPlacer::DistanceBetweenObjects)
        .Field("UseDistanceAdjustmentForAngle", &PathPlacer::UseDistanceAdjustmentForAngle)
        .Field("DistanceAdjustmentForAngle", &PathPlacer::DistanceAdjustmentForAngle)
        .Field("FitAlongPath", &PathPlacer::FitAlongPath)
        .Field("FitObjectWidth", &PathPlacer::FitObjectWidth)
        .Field("FitSegmentMinLength", &PathPlacer::FitSegmentMinLength)
        .Field("FitSegmentMargins", &PathPlacer::FitSegmentMargins)
        .Field("PlaceAtControlPoints", &PathPlacer::PlaceAtControlPoints)
        .Field("PlaceAtInitialControlPoint", &PathPlacer::PlaceAtInitialControlPoint)
        .Field("PlaceAtFinalControlPoint", &PathPlacer::PlaceAtFinalControlPoint)
        .Field("ControlPointPlacementDirection", &PathPlacer::ControlPointPlacementDirection)
        .Field("ControlPointPlacementOffset", &PathPlacer::ControlPointPlacementOffset)
        .Field("ControlPointPlacementOffsetInitial", &PathPlacer::ControlPointPlacementOffsetInitial)
        .Field("ControlPointPlacementOffsetFinal", &PathPlacer::ControlPointPlacementOffsetFinal)
        .Field("OffsetMin", &PathPlacer::OffsetMin)
        .Field("OffsetMax", &PathPlacer::OffsetMax)
        .Field("ConformToTerrain", &PathPlacer::ConformToTerrain)
        .Field("TerrainHeightOffset", &PathPlacer::TerrainHeightOffset)
        .Field("TerrainConformMinHeight", &PathPlacer::TerrainConformMinHeight)
        .Field("ConformToGround", &PathPlacer::ConformToGround)
        .Field("GroundLayerMask", &PathPlacer::GroundLayerMask)
        .Field("OrientToPath", &PathPlacer::OrientToPath)
        .Field("RotationMin", &PathPlacer::RotationMin)
        .Field("RotationMax", &PathPlacer::RotationMax)
        .Field("ApplyScaling", &PathPlacer::ApplyScaling)
        .Field("ScaleRange", &PathPlacer::ScaleRange)
        .Field("UseScaleDistribution", &PathPlacer::UseScaleDistribution)
        .Field("ScaleDistribution", &PathPlacer::ScaleDistribution)
        .Field("UseScaleDistanceProfile", &PathPlacer::UseScaleDistanceProfile)
        .Field("ScaleDistanceProfile", &PathPlacer::ScaleDistanceProfile)
        .Field("ScaleAffectsDistance", &PathPlacer::ScaleAffectsDistance)
        .Field("FlipProbability", &PathPlacer::FlipProbability);
}

Ref<Texture> PathMesher::ColorForTerrainLayerTexture() const {
    // Looked up anew at each call, so it follows a change of ColorForTerrainLayerIndex with
    // nothing to refresh.
    return Terrains::TerrainUtil::GetTextureLayer(ColorForTerrainLayerIndex);
}

void PathStripSettings::Describe(TypeBuilder<PathStripSettings>& type) {
    type.Field("Width", &PathStripSettings::Width)
        .Field("UvScale", &PathStripSettings::UvScale)
        .Field("UvOffset", &PathStripSettings::UvOffset)
        .Field("FadeInDistance", &PathStripSettings::FadeInDistance)
        .Field("FadeOutDistance", &PathStripSettings::FadeOutDistance)
        .Field("FadeWhenClosed", &PathStripSettings::FadeWhenClosed)
        .Field("ConformToTerrain", &PathStripSettings::ConformToTerrain)
        .Field("TerrainHeightOffset", &PathStripSettings::TerrainHeightOffset)
        .Field("ConstrainHeight", &PathStripSettings::ConstrainHeight)
        .Field("ConstrainedHeight", &PathStripSettings::ConstrainedHeight);
}

PathStrip PathMesher::BuildStrip(FunctionRef<float(Vector3)> groundAt) const {
    // Path must be set. Its points are in its own space, so groundAt gets positions in that space
    // and has to answer with a height in it, and the vertices come back in it too. Sharing the
    // path's Resolution with Path::ComputeDistance makes the strip as long as the path says it is.
    return BuildPathStrip(Path->Points, Path->Closed, Path->Resolution, *this, groundAt);
}

// Makes two vertices for each sampled point and one quad for each chord: an open line of 2 control
// points at resolution 5 gives 7 samples, 14 vertices and 6 quads. It throws when there is no
// usable length, which covers fewer than two control points.
PathStrip BuildPathStrip(std::span<const Vector3> points, bool closed, int32_t resolution,
                         const PathStripSettings& settings, FunctionRef<float(Vector3)> groundAt) {
    std::vector<Vector3> line;
    Math::Interpolate::PointSequence sequence = Math::Interpolate::NewCatmullRom(points, resolution, closed);
    const int32_t count = SampledPointCount(static_cast<int32_t>(points.size()), closed, resolution);
    // Counted, because a closed sequence never ends; the count includes the return to the start.
    // Under two control points it is 0 and the line stays empty.
    for (int32_t i = 0; i < count; ++i) line.push_back(*sequence.Next());

    std::vector<float> along(line.size(), 0.0f);
    for (size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + Distance(line[i - 1], line[i]);
    const float length = along.empty() ? 0 : along.back();
    // Rounding gives even a line through one place a little length.
    if (!(length > 1e-3f)) throw std::invalid_argument("A strip needs a line of some length");

    const bool fades = !closed || settings.FadeWhenClosed;
    // A fade over no distance means full strength rather than a division by zero.
    const auto fadeOver = [](float distance, float over) { return over > 0 ? Clamp01(distance / over) : 1.0f; };
    // Cannot wrap below zero: an empty line has length 0 and was refused above.
    const size_t last = line.size() - 1;
    PathStrip strip;
    // A closed line gets vertices of its own at its last point, though that lies on the first. The
    // distance is 0 at one and the full length at the other, and sharing them would run the whole
    // texture backwards through the last quad.
    for (size_t i = 0; i <= last; ++i) {
        // A closed line ends where it begins, so its ends look past each other.
        const Vector3 before = i > 0 ? line[i - 1] : closed ? line[last - 1] : line[0];
        const Vector3 after = i < last ? line[i + 1] : closed ? line[1] : line[last];
        // For a line towards +z this points to +x. Taking the height out before normalizing keeps
        // it at length 1 on a slope; otherwise a climb of 45 degrees would shrink the strip to
        // about 0.71 of its width.
        const Vector3 across = Cross(Direction::Up, Normalized(Flattened(after - before)));
        // The weaker fade decides: with both at 4 on a line of 10, the points at 1 and 9 get 0.25
        // and the one at 5 gets 1. A line of 4 peaks at 0.5 in its middle, as the fades overlap.
        const float alpha = fades ? std::min(fadeOver(along[i], settings.FadeInDistance),
                                             fadeOver(length - along[i], settings.FadeOutDistance))
                                  : 1.0f;
        for (const float side : {0.0f, 1.0f}) {
            Vector3 position = line[i] + across * (settings.Width * (side - 0.5f));
            // Each side asks for the ground under itself, so the strip tilts with terrain that
            // falls off to one side.
            if (settings.ConformToTerrain) position.y = groundAt(position) + settings.TerrainHeightOffset;
            // Comes last, so a fixed height wins over the terrain when both are set.
            if (settings.ConstrainHeight) position.y = settings.ConstrainedHeight;
            // The first coordinate grows with the distance and is not fitted to the line: 10 along
            // with a UvScale.x of 0.5 adds 5. The side, 0 or 1, doubles as the second.
            const Vector2 uv = settings.UvOffset + Vector2(along[i], side) * settings.UvScale;
            strip.Vertices.push_back({position, uv, alpha});
        }
        if (i == 0) continue;
        // Holds because each point adds exactly two vertices, side 0 first; an extra or a skipped
        // one would shift the quads after it.
        const auto corner = [&](size_t point, int side) { return static_cast<uint32_t>(2 * point + side); };
        // Goes round the rim, out along side 0 and back along side 1: the first quad is 0, 2, 3, 1
        // and the next is 2, 4, 5, 3.
        strip.Quads.push_back({corner(i - 1, 0), corner(i, 0), corner(i, 1), corner(i - 1, 1)});
    }
    return strip;
}

}

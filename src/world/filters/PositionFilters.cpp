/*
 * Holds the tests behind the placement filters: each looks at one point and answers with a
 * probability, which `PositionFilter::GetProbability` asks for only while the filter counts. A
 * range is a hard cut, and a falloff curve can only grade what lies inside it. Missing
 * surroundings are treated differently: without an environment manager or a navigation graph a
 * point passes, but without a terrain data point it is refused. The tests change no fields, so the
 * order of calls does not matter.
 */
#include "world/filters/PositionFilters.h"

#include "framework/math/MathUtil.h"
#include "platform/navigation/NavigationGraph.h"
#include "world/environment/EnvironmentManager.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Filters {

using Math::MathUtil::IsWithin;
namespace TerrainUtil = Terrains::TerrainUtil;

namespace {

float ProbabilityInRange(float value, Vector2 range, bool useFalloff, const Curve& falloff) {
    if (!IsWithin(value, range)) return 0;
    // The curve is read at the value's fraction of the range, not at the value itself, so one
    // curve can serve ranges of different size.
    return useFalloff ? falloff.Evaluate(Math::MathUtil::Fraction(value, range)) : 1;
}

}

void EnvironmentFilter::Describe(TypeBuilder<EnvironmentFilter>& type) {
    type.Base<PositionFilter>()
        .Field("FilterByPollution", &EnvironmentFilter::FilterByPollution)
        .Field("Element", &EnvironmentFilter::Element)
        .Field("SpawnableRange", &EnvironmentFilter::SpawnableRange)
        .Field("UseFalloffCurve", &EnvironmentFilter::UseFalloffCurve)
        .Field("FalloffCurve", &EnvironmentFilter::FalloffCurve)
        .Field("FilterByElevation", &EnvironmentFilter::FilterByElevation)
        .Field("ElevationRange", &EnvironmentFilter::ElevationRange)
        .Field("UseElevationFalloffCurve", &EnvironmentFilter::UseElevationFalloffCurve)
        .Field("ElevationFalloffCurve", &EnvironmentFilter::ElevationFalloffCurve)
        .Field("FilterByLiquidType", &EnvironmentFilter::FilterByLiquidType)
        .Field("LiquidType", &EnvironmentFilter::LiquidType)
        .Field("UseFastLiquidType", &EnvironmentFilter::UseFastLiquidType);
}

float EnvironmentFilter::GetProbabilityAt(Vector3 position) {
    const Ref<Environment::EnvironmentManager> environment = Environment::EnvironmentManager::Instance();
    // Without a manager none of the tests below apply, not even the one for liquids.
    if (!environment) return 1;
    const Environment::EnvironmentState state = environment->GetStateAt(position);

    if (FilterByPollution) {
        const float pollution = state.PollutionForElement(Element);
        if (!IsWithin(pollution, SpawnableRange)) return 0;
        // This curve is read at the pollution itself, not at its fraction of `SpawnableRange`. Its
        // value is the final answer, so the elevation and liquid tests run only when it is off.
        if (UseFalloffCurve) return FalloffCurve.Evaluate(pollution);
    }
    if (FilterByElevation) {
        const float probability =
            ProbabilityInRange(state.Elevation, ElevationRange, UseElevationFalloffCurve, ElevationFalloffCurve);
        // Goes on to the liquid test only when the elevation passed without a curve.
        if (probability <= 0 || UseElevationFalloffCurve) return probability;
    }
    if (!FilterByLiquidType) return 1;
    const Ref<Liquids::LiquidManager> liquids = Liquids::LiquidManager::Instance();
    // Without a liquid manager the point counts as having no liquid, so a filter that asks for
    // `None` passes there.
    const auto liquid = liquids ? liquids->GetLiquidTypeAt(position, UseFastLiquidType) : Liquids::LiquidType::None;
    return liquid == LiquidType ? 1 : 0;
}

void HeightFilter::Describe(TypeBuilder<HeightFilter>& type) {
    type.Base<PositionFilter>()
        .Field("HeightRange", &HeightFilter::HeightRange)
        .Field("UseFalloffCurve", &HeightFilter::UseFalloffCurve)
        .Field("FalloffCurve", &HeightFilter::FalloffCurve);
}

float HeightFilter::GetProbabilityAt(Vector3 position) {
    // Judges the height of the point itself, wherever the ground may be.
    return ProbabilityInRange(position.y, HeightRange, UseFalloffCurve, FalloffCurve);
}

float PathingFilter::GetProbabilityAt(Vector3 position) {
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    // A scene without an active graph puts no limit on placement.
    if (!graph) return 1;
    // Only a spot that the graph knows and that cannot be walked on refuses; far from every spot there is none.
    const NavigationNode node = graph->NearestNode(position);
    return node.Area == 0 || node.IsWalkable ? 1 : 0;
}

void ProximityFilter::Describe(TypeBuilder<ProximityFilter>& type) {
    type.Base<PositionFilter>()
        .Field("Radius", &ProximityFilter::Radius)
        .Field("Offset", &ProximityFilter::Offset)
        .Field("Mask", &ProximityFilter::Mask)
        .Field("TriggerInteraction", &ProximityFilter::TriggerInteraction);
}

float ProximityFilter::GetProbabilityAt(Vector3 position) {
    // Anything in the mask that touches the sphere refuses the point. The offset is along the
    // world's axes, with no rotation applied.
    return Physics::CheckSphere(position + Offset, Radius, Mask, TriggerInteraction) ? 0 : 1;
}

void RaycastFilter::Describe(TypeBuilder<RaycastFilter>& type) {
    type.Base<PositionFilter>()
        .Field("LayerMask", &RaycastFilter::LayerMask)
        .Field("TriggerInteraction", &RaycastFilter::TriggerInteraction)
        .Field("Height", &RaycastFilter::Height)
        .Field("MaxDistance", &RaycastFilter::MaxDistance)
        .Field("PassIfHits", &RaycastFilter::PassIfHits)
        .Field("FilterBySlope", &RaycastFilter::FilterBySlope)
        .Field("SlopeRange", &RaycastFilter::SlopeRange)
        .Field("FilterByElevation", &RaycastFilter::FilterByElevation)
        .Field("ElevationRange", &RaycastFilter::ElevationRange);
}

float RaycastFilter::GetProbabilityAt(Vector3 position) {
    // The ray starts at the fixed world height `Height`, whatever the point's own y. It must start
    // above the surfaces sought and reach them: from 100 with a distance of 150 it gets down to
    // -50.
    const std::optional<RaycastHit> found =
        Physics::Raycast({position.x, Height, position.z}, Direction::Down, MaxDistance, LayerMask, TriggerInteraction);
    // The result has to match the setting: with `PassIfHits` off, a hit is what refuses.
    if (found.has_value() != PassIfHits) return 0;
    const RaycastHit hit = found.value_or(RaycastHit());
    // Measured from straight up, so level ground gives 0.
    if (FilterBySlope && !IsWithin(Angle(hit.Normal, Direction::Up), SlopeRange)) return 0;
    // Height of the point over the surface hit: 12 over a hit at 10 gives 2, and a point below the
    // hit gives a negative number.
    return FilterByElevation && !IsWithin(position.y - hit.Point.y, ElevationRange) ? 0 : 1;
}

void TerrainDataFilter::Describe(TypeBuilder<TerrainDataFilter>& type) {
    type.Base<PositionFilter>()
        .Field("UseProximityTest", &TerrainDataFilter::UseProximityTest)
        .Field("ProximityTestRange", &TerrainDataFilter::ProximityTestRange)
        .Field("UseSteepness", &TerrainDataFilter::UseSteepness)
        .Field("SteepnessRange", &TerrainDataFilter::SteepnessRange)
        .Field("UseSteepnessFalloff", &TerrainDataFilter::UseSteepnessFalloff)
        .Field("SteepnessFalloffCurve", &TerrainDataFilter::SteepnessFalloffCurve)
        .Field("UseTextureAlpha", &TerrainDataFilter::UseTextureAlpha)
        .Field("TextureIndex", &TerrainDataFilter::TextureIndex)
        .Field("TextureAlphaRange", &TerrainDataFilter::TextureAlphaRange);
}

Ref<Texture> TerrainDataFilter::Texture() const {
    return TerrainUtil::GetTextureLayer(TextureIndex);
}

float TerrainDataFilter::GetSteepnessProbabilityAt(const TerrainData& data, Vector2 point) const {
    return ProbabilityInRange(data.SteepnessAt(point.x, point.y), SteepnessRange, UseSteepnessFalloff,
                              SteepnessFalloffCurve);
}

float TerrainDataFilter::GetTextureAlphaProbabilityAt(const TerrainData& data, Vector2 point) const {
    const bool hasLayer = TextureIndex >= 0 && TextureIndex < data.AlphamapLayers();
    // An index outside the terrain's layers counts as no cover, so the layer data is not read out
    // of bounds. Such a point still passes if `TextureAlphaRange` includes 0.
    const float cover = hasLayer ? TerrainUtil::GetTextureAlphaAtDataPoint(data, point, TextureIndex) : 0;
    return IsWithin(cover, TextureAlphaRange) ? 1 : 0;
}

float TerrainDataFilter::GetProbabilityAt(Vector3 position) {
    const Ref<Terrain> terrain = TerrainUtil::GetActiveAt(position);
    if (UseProximityTest) {
        // A point below the surface counts as lying on it: 7 over terrain at 10 gives 0, not -3.
        const float altitude = std::max(0.0f, position.y - TerrainUtil::GetElevationAt(position, terrain));
        // Too far from the ground to be judged by it, so the point passes without the tests below.
        // With a range of 0 to 5, a point 10 above the terrain ends here.
        if (!IsWithin(altitude, ProximityTestRange)) return 1;
    }
    const std::optional<Vector2> point = TerrainUtil::TryGetDataPoint(position, terrain);
    // Must come before `terrain->Data` is used, which relies on a data point being given only for
    // a terrain that has data.
    if (!point) return 0;
    // A test that is switched off counts as 1. A steepness curve giving 0.5 on a matching texture
    // makes 0.5, and a texture out of range makes 0.
    return (UseSteepness ? GetSteepnessProbabilityAt(*terrain->Data, *point) : 1) *
           (UseTextureAlpha ? GetTextureAlphaProbabilityAt(*terrain->Data, *point) : 1);
}

void TerrainHeightFilter::Describe(TypeBuilder<TerrainHeightFilter>& type) {
    type.Base<PositionFilter>()
        .Field("SpawnableRange", &TerrainHeightFilter::SpawnableRange)
        .Field("UseFalloffCurve", &TerrainHeightFilter::UseFalloffCurve)
        .Field("FalloffCurve", &TerrainHeightFilter::FalloffCurve);
}

float TerrainHeightFilter::GetProbabilityAt(Vector3 position) {
    // Takes the height of the terrain at the point, so the point's own y does not decide, unlike
    // in `HeightFilter`.
    return ProbabilityInRange(TerrainUtil::GetElevationAt(position), SpawnableRange, UseFalloffCurve, FalloffCurve);
}

}

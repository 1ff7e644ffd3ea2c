#pragma once

#include "framework/behaviours/SetActive.h"
#include "framework/random/RandomNumberGenerator.h"

namespace Corvantis::Filters {

/// When a filter counts. `EditorOnly` is for what the baker places ahead of play.
enum class PositionFilterMode { Always, RuntimeOnly, EditorOnly, Never };

/// Says how likely it is, from 0 to 1, that something may be placed at a point. Ranges include both their ends.
class PositionFilter : public Component {
public:
    PositionFilterMode Applied = PositionFilterMode::Always;

    static void Describe(TypeBuilder<PositionFilter>& type);

    /// 1 while the filter does not count.
    float GetProbability(Vector3 position);

private:
    virtual float GetProbabilityAt(Vector3 position) = 0;
};

using FilterList = std::vector<Ref<PositionFilter>>;

/// The product, in order, up to the first 0. Missing filters are skipped.
float CombinedProbability(const FilterList& filters, Vector3 position);
/// Draws a number only when the product is between 0 and 1.
bool Passes(const FilterList& filters, Vector3 position,
            Math::Random::RandomSource& random = Math::Random::RandomUtil::Global);

/// Switches on only those of its targets whose positions pass.
class SetActiveOnEnableFiltered : public Util::SetActiveOnEnable {
public:
    FilterList Filters;  ///< Empty: those on this object.

    static void Describe(TypeBuilder<SetActiveOnEnableFiltered>& type);

    virtual bool PassesFilters(Vector3 position);

protected:
    bool ShouldBeActive(SceneObject& object) override { return Active && PassesFilters(object.Position()); }
};

}

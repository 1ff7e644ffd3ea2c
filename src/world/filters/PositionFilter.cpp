/*
 * Turns single filter answers into one decision: each filter speaks only in its own mode, the
 * answers are multiplied, and a random draw settles what lies between 0 and 1.
 */
#include "world/filters/PositionFilter.h"

#include "platform/core/Application.h"

namespace Corvantis::Filters {

void PositionFilter::Describe(TypeBuilder<PositionFilter>& type) {
    type.Field("Applied", &PositionFilter::Applied);
}

float PositionFilter::GetProbability(Vector3 position) {
    const PositionFilterMode now =
        Service<Application>().IsPlaying ? PositionFilterMode::RuntimeOnly : PositionFilterMode::EditorOnly;
    // 1 leaves a product unchanged. `Never` matches neither value of `now`, so such a filter
    // always ends up there.
    return Applied == PositionFilterMode::Always || Applied == now ? GetProbabilityAt(position) : 1;
}

float CombinedProbability(const FilterList& filters, Vector3 position) {
    float product = 1;
    for (const Ref<PositionFilter> filter : filters) {
        if (filter) product *= filter->GetProbability(position);
        // No later filter can lift a 0, so costly filters are best placed last.
        if (product <= 0) break;
    }
    return product;
}

bool Passes(const FilterList& filters, Vector3 position, Math::Random::RandomSource& random) {
    const float probability = CombinedProbability(filters, position);
    // Filters giving 0.5 and 0.6 make 0.3: a draw of 0.25 passes, 0.4 does not.
    return probability >= 1 || (probability > 0 && random.NextFloat() <= probability);
}

void SetActiveOnEnableFiltered::Describe(TypeBuilder<SetActiveOnEnableFiltered>& type) {
    type.Base<SetActiveOnEnable>().Field("Filters", &SetActiveOnEnableFiltered::Filters);
}

bool SetActiveOnEnableFiltered::PassesFilters(Vector3 position) {
    // The list found is kept for later calls. Without any filter the product stays 1 and
    // everything passes.
    if (Filters.empty()) Filters = Host().GetComponents<PositionFilter>();
    return Passes(Filters, position);
}

}

/*
 * Shows a smoothed pollution on a renderer, as a colour in one material slot, as a stepped shader
 * value or as the tint of a sprite. The base class holds the smoothed number and calls
 * ApplyPollution whenever it has moved it. The three update methods look for a renderer on their
 * own object when none is set, and do nothing if there is none. The stepped value draws on
 * property blocks shared by property name, so many objects make do with a few blocks.
 */
#include "world/environment/EnvironmentRenderers.h"

namespace Corvantis::Environment {
namespace {

/// The tables of EnvironmentRendererValue by property name, for the whole run. They are never released.
struct BlockTables : std::unordered_map<std::string, MaterialPropertyBlockTable> {};

}

void SmoothedEnvironmentBehaviour::InitEnvironment(EnvironmentState state) {
    // Jumps straight to the value, so an object that has just appeared does not fade in from an
    // old look.
    _pollution = state.Pollution;
    ApplyPollution();
}

void SmoothedEnvironmentBehaviour::Follow(EnvironmentState state) {
    // Advances by one frame's time, so the smoothing keeps to SmoothTime when this is called every
    // frame.
    _pollution = SmoothDamp(_pollution, state.Pollution, _pollutionSmoothVelocity, SmoothTime, Infinity, Time::Delta());
    ApplyPollution();
}

void EnvironmentRendererColor::Describe(TypeBuilder<EnvironmentRendererColor>& type) {
    type.Field("Renderer", &EnvironmentRendererColor::Renderer)
        .Field("MaterialIndex", &EnvironmentRendererColor::MaterialIndex)
        .Field("ColorProperty", &EnvironmentRendererColor::ColorProperty)
        .Field("ColorForPollution", &EnvironmentRendererColor::ColorForPollution)
        .Field("AlphaThreshold", &EnvironmentRendererColor::AlphaThreshold)
        .Field("SmoothTime", &EnvironmentRendererColor::SmoothTime)
        .Property("Pollution", &EnvironmentRendererColor::Pollution)
        .Operation("UpdateColor", &EnvironmentRendererColor::UpdateColor);
}

void EnvironmentRendererColor::UpdateColor() {
    // Tried again at each call for as long as none is found.
    if (!Renderer) Renderer = GetComponent<Corvantis::Renderer>();
    if (!Renderer) return;
    Renderer->SlotProperties(MaterialIndex).SetColor(ColorProperty, ColorForPollution.Evaluate(Pollution()));
}

void EnvironmentRendererValue::Describe(TypeBuilder<EnvironmentRendererValue>& type) {
    type.Field("Renderer", &EnvironmentRendererValue::Renderer)
        .Field("ValueProperty", &EnvironmentRendererValue::ValueProperty)
        .Field("ValueForPollution", &EnvironmentRendererValue::ValueForPollution)
        .Field("ValueBlocks", &EnvironmentRendererValue::ValueBlocks)
        .Field("SmoothTime", &EnvironmentRendererValue::SmoothTime)
        .Property("Pollution", &EnvironmentRendererValue::Pollution)
        .Operation("UpdateValue", &EnvironmentRendererValue::UpdateValue);
}

void EnvironmentRendererValue::UpdateValue() {
    if (!Renderer) Renderer = GetComponent<Corvantis::Renderer>();
    if (!Renderer) return;
    // The block is assigned as a whole and not merged into what the renderer had.
    Renderer->Properties = GetBlockForValue(ValueForPollution.Evaluate(Pollution()));
}

// Rounds the value to one of a few steps and returns the block for that step, made on first use.
// With 5 steps, 0.5 scales to 2.5, becomes step 2 and is stored as 2 / 4 = 0.5. A value of 1
// scales to 5, is held at step 4 and gives exactly 1, so both ends of the range can be reached.
const PropertyBlock& EnvironmentRendererValue::GetBlockForValue(float value) {
    // With a single step there would be nothing to divide by.
    const int32_t steps = std::max(ValueBlocks, 2);
    const float scaled = std::floor(steps * value);
    // The limits are applied before the cast, because converting a float that is out of range to
    // an integer is undefined. Negative values and NaN fail the comparison and end up at step 0.
    const int32_t step = scaled > 0 ? static_cast<int32_t>(std::min(scaled, steps - 1.0f)) : 0;

    MaterialPropertyBlockTable& blocks = Blocks();
    if (const auto found = blocks.find(step); found != blocks.end()) return found->second;
    const float stepValue = static_cast<float>(step) / static_cast<float>(steps - 1);
    PropertyBlock& block = blocks[step];
    block.SetFloat(ValueProperty, stepValue);
    // Reached once for each new step in a table, so the log shows how many blocks a property
    // really uses.
    Log::Info("Created material block for '{0}': {1}", ValueProperty, stepValue);
    return block;
}

MaterialPropertyBlockTable& EnvironmentRendererValue::Blocks() {
    // The pointer can be kept because an unordered map leaves its elements in place when it grows.
    // It saves hashing the name at every update.
    if (!_blocks) _blocks = &Service<BlockTables>()[ValueProperty];
    return *_blocks;
}

void EnvironmentSpriteColor::Describe(TypeBuilder<EnvironmentSpriteColor>& type) {
    type.Field("Renderer", &EnvironmentSpriteColor::Renderer)
        .Field("ColorForPollution", &EnvironmentSpriteColor::ColorForPollution)
        .Field("AlphaThreshold", &EnvironmentSpriteColor::AlphaThreshold)
        .Field("SmoothTime", &EnvironmentSpriteColor::SmoothTime)
        .Property("Pollution", &EnvironmentSpriteColor::Pollution)
        .Operation("UpdateSpriteColor", &EnvironmentSpriteColor::UpdateSpriteColor);
}

void EnvironmentSpriteColor::UpdateSpriteColor() {
    if (!Renderer) Renderer = GetComponent<SpriteRenderer>();
    if (!Renderer) return;
    Renderer->Color = ColorForPollution.Evaluate(Pollution());
    // A sprite that is all but transparent is not drawn at all. The colour is set first because
    // the test reads it, and an alpha equal to the threshold counts as hidden. The sprite returns
    // once a later update lifts the alpha above it.
    Renderer->SetEnabled(Renderer->Color.a > AlphaThreshold);
}

}

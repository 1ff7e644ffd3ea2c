/*
 * Ties the fields of a land's description to their names in the source files, and reads and
 * samples profiles. Each Describe registers the fields of one struct with its type builder, so a
 * name changed here must change in the files as well.
 */
#include "bake/lands/LandSource.h"

namespace Corvantis::Bake {

// Blends between neighbours: the values 2 and 6 give 3 at 0.25. Past the end both sides of the
// blend are the last value, so a single number holds for the whole shape. Needs at least one
// value.
float Profile::At(float index) const {
    const int32_t last = static_cast<int32_t>(Values.size()) - 1;
    const int32_t before = Clamp(FloorToInt(index), 0, last);
    return Lerp(Values[before], Values[std::min(before + 1, last)], index - before);
}

void ReadValue(Profile& profile, const DataNode& node, const ReadContext& context) {
    // A bare number is short for a list of one.
    if (node.IsNumber()) {
        profile.Values = {node.AsFloat()};
        return;
    }
    Corvantis::ReadValue(profile.Values, node, context);
    // An empty list would leave At with nothing to read.
    if (profile.Values.empty()) node.Fail("there must be at least one number");
}

void LandShape::Describe(TypeBuilder<LandShape>& type) {
    type.Field("Points", &LandShape::Points)
        .Field("Fill", &LandShape::Fill)
        .Field("Radius", &LandShape::Radius)
        .Field("Edge", &LandShape::Edge)
        .Field("Wobble", &LandShape::Wobble)
        .Field("Height", &LandShape::Height)
        .Field("Mode", &LandShape::Mode)
        .Field("Hills", &LandShape::Hills)
        .Field("Paint", &LandShape::Paint)
        .Field("Pollution", &LandShape::Pollution)
        .Field("Lava", &LandShape::Lava);
}

// The land step paces Points into joints SectionLength apart and links the first section back to
// Source.
void LandChain::Describe(TypeBuilder<LandChain>& type) {
    type.Field("Name", &LandChain::Name)
        .Field("Template", &LandChain::Template)
        .Field("Section", &LandChain::Section)
        .Field("Source", &LandChain::Source)
        .Field("SectionLength", &LandChain::SectionLength)
        .Field("Points", &LandChain::Points);
}

// The first four colour the terrain's layers; Sand, Shallows and Deeps go to the liquids' shaders.
void LandPalette::Describe(TypeBuilder<LandPalette>& type) {
    type.Field("Sand", &LandPalette::Sand)
        .Field("Grass", &LandPalette::Grass)
        .Field("Rock", &LandPalette::Rock)
        .Field("Path", &LandPalette::Path)
        .Field("Shallows", &LandPalette::Shallows)
        .Field("Deeps", &LandPalette::Deeps);
}

// Objects stay unread nodes, which the land step copies into its template.
void LandSource::Describe(TypeBuilder<LandSource>& type) {
    type.Field("Size", &LandSource::Size)
        .Field("Seed", &LandSource::Seed)
        .Field("SeaFloor", &LandSource::SeaFloor)
        .Field("BeachHeight", &LandSource::BeachHeight)
        .Field("RockSlope", &LandSource::RockSlope)
        .Field("Palette", &LandSource::Palette)
        .Field("Shapes", &LandSource::Shapes)
        .Field("Bounds", &LandSource::Bounds)
        .Field("Objects", &LandSource::Objects)
        .Field("Chains", &LandSource::Chains)
        .Field("Trails", &LandSource::Trails);
}

}

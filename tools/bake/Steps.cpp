/*
 * Finds the step that bakes a source by looking up its file ending in a fixed table.
 */
#include "bake/Steps.h"

#include <algorithm>

#include "bake/images/ImageStep.h"
#include "bake/lands/LandStep.h"
#include "bake/models/ModelStep.h"
#include "bake/placements/PlacementStep.h"
#include "bake/sounds/SoundStep.h"
#include "bake/videos/VideoStep.h"

namespace Corvantis::Bake {

namespace {

// Rows with an ending alone leave Run unset, so such files become no asset and are not copied
// either.
constexpr Step Steps[] = {
    {".svg", ".png", "images", BakeImage},
    {".model", ".glb", "models", BakeModel},
    {".palette"},
    {".sound", ".ogg", "sounds", BakeSound},
    {".music", ".ogg", "sounds", BakeMusic},
    {".instruments"},
    {".video", ".ogv", "videos", BakeVideo},
    {".land", ".json", "lands", BakeLand},
    {".placements", ".json", "placements", BakePlacements, true},
};

}

const Step* FindStep(const FilePath& source) {
    // The ending is compared with its dot and in its exact case.
    const auto step = std::ranges::find(Steps, source.extension().string(), &Step::SourceEnding);
    return step == std::end(Steps) ? nullptr : step;
}

}

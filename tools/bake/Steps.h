#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// How one kind of source becomes an asset.
struct Step {
    std::string_view SourceEnding;
    std::string_view AssetEnding;
    /// The folder of the step's code, below the baker's. Its assets are baked again when a file there changes.
    std::string_view CodeFolder;
    /// Returns the asset's bytes, or throws. Jobs run on several threads at once. Unset: only other sources read it.
    std::string (*Run)(Job& job) = nullptr;
    /// Runs alone, once every other asset is made, since it starts the game over them.
    bool Late = false;
};

/// Nothing for a file that is copied as it is.
const Step* FindStep(const FilePath& source);

}

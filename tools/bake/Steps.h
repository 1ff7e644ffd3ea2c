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
};

/// Nothing for a file that is copied as it is.
const Step* FindStep(const FilePath& source);

}

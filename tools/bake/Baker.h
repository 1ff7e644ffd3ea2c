#pragma once

#include <map>

#include "bake/Job.h"

namespace Corvantis::Bake {

struct Order {
    FilePath ContentFolder;
    FilePath AssetFolder;
    /// Files from elsewhere, such as the system's fonts, by the path that their copy has among the assets.
    std::map<FilePath, FilePath> Imports;
};

struct Outcome {
    int Baked = 0;
    int Removed = 0;
    int Failed = 0;
};

/// Bakes the assets whose inputs have changed and removes those whose source has gone. Each failure is logged.
Outcome BakeFolder(const Order& order);

}

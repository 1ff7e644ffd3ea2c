#pragma once

#include <ogg/ogg.h>

#include <string_view>
#include <vector>

namespace Corvantis {

/// The pages of an Ogg file, which point into its bytes. Throws std::runtime_error when a checksum is wrong or the file
/// is cut short, so that damage shows when a file is loaded and not halfway through playing it.
std::vector<ogg_page> SplitOggPages(std::string_view bytes);

}

#pragma once

#include <ogg/ogg.h>

#include <string_view>
#include <vector>

namespace Corvantis {

/// How the first packet of a stream begins.
inline constexpr std::string_view VorbisSignature = "\x01vorbis", TheoraSignature = "\x80theora";

/// The pages of the file's first stream of that kind, if it has one. They point into its bytes. Throws
/// std::runtime_error when a checksum is wrong or the file is cut short, so that damage shows when a file is loaded and
/// not halfway through playing it.
std::vector<ogg_page> FindOggStream(std::string_view bytes, std::string_view signature);

}

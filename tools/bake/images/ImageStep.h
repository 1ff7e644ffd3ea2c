#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// Draws an SVG file as a PNG of the size that it states.
std::string DrawSvg(const FilePath& file);

std::string BakeImage(Job& job);

}

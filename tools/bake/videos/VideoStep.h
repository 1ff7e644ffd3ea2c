#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// Films a row of SVG slides, and the voices that go with them, as Ogg Theora with Vorbis sound.
std::string BakeVideo(Job& job);

}

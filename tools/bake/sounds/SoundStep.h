#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// Plays the voices of a sound source into a mono Ogg Vorbis file.
std::string BakeSound(Job& job);

/// Plays a score into a stereo Ogg Vorbis file that loops.
std::string BakeMusic(Job& job);

}

/*
 * Passes VideoPlayer to RegisterTypes, behind one function that takes nothing.
 */
#include "platform/video/VideoTypes.h"

#include "platform/video/VideoPlayer.h"

namespace Corvantis {

void RegisterVideoTypes() {
    RegisterTypes<VideoPlayer>();
}

}

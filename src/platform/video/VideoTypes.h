/*
 * Declares the single call that registers the video types.
 */
#pragma once

namespace Corvantis {

void RegisterVideoTypes();

}

/*
 * Declares the registration of the animation types, which RegisterPlatformTypes calls.
 */
#pragma once

namespace Corvantis {

void RegisterAnimationTypes();

}

/*
 * Declares the one call that registers the types of the world.
 */
#pragma once

namespace Corvantis {

void RegisterWorldTypes();

}

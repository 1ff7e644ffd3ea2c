/*
 * Declares the one call that registers the physics types.
 */
#pragma once

namespace Corvantis {

void RegisterPhysicsTypes();

}

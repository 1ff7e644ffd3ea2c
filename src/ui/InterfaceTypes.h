/*
 * Declares the one call that registers the interface's types.
 */
#pragma once

namespace Corvantis {

void RegisterInterfaceTypes();

}

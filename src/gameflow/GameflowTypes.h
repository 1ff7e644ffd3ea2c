/*
 * Declares the one call that registers the gameflow classes.
 */
#pragma once

namespace Corvantis {

void RegisterGameflowTypes();

}

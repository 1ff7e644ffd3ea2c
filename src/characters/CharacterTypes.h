/*
 * Declares the step of RegisterGameTypes that registers the character types.
 */
#pragma once

namespace Corvantis {

void RegisterCharacterTypes();

}

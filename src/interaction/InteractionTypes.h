/*
 * Declares the single call that registers the interaction types.
 */
#pragma once

namespace Corvantis {

void RegisterInteractionTypes();

}

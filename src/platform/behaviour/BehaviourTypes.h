/*
 * Declares the registration that must precede loading any behaviour tree.
 */
#pragma once

namespace Corvantis {

void RegisterBehaviourTypes();

}

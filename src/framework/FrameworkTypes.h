/*
 * Declares the single call that registers the framework's types.
 */
#pragma once

namespace Corvantis {

void RegisterFrameworkTypes();

}

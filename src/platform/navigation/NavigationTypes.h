/*
 * Declares the call that registers the component types of navigation.
 */
#pragma once

namespace Corvantis {

void RegisterNavigationTypes();

}

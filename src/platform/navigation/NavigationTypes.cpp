/*
 * Registers the graph and the path requester as types, in one call.
 */
#include "platform/navigation/NavigationTypes.h"

#include "platform/navigation/NavigationGraph.h"
#include "platform/navigation/PathRequester.h"

namespace Corvantis {

void RegisterNavigationTypes() {
    RegisterTypes<NavigationGraph, PathRequester>();
}

}

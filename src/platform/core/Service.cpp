/*
 * Keeps a stack of destroy functions and empties it newest first, including those that a running
 * one adds.
 */
#include "platform/core/Service.h"

#include <vector>

namespace Corvantis::Detail {
namespace {

constinit std::vector<void (*)()> destructors;

}

void AtEndOfRun(void (*destroy)()) {
    destructors.push_back(destroy);
}

void DestroyServices() {
    while (!destructors.empty()) {
        const auto destroy = destructors.back();
        destructors.pop_back();
        destroy();
    }
}

}

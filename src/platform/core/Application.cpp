/*
 * Hands out the QUORVEL_VERSION macro as a string.
 */
#include "platform/core/Application.h"

namespace Corvantis {

std::string Application::Version() {
    return QUORVEL_VERSION;
}

}

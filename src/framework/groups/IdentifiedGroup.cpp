/*
 * Makes random ids in the GUID layout by replacing each x of a fixed pattern with a hex digit,
 * leaving the other characters as they stand.
 */
#include "framework/groups/IdentifiedGroup.h"

#include "platform/core/Random.h"

namespace Corvantis::Groups {

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
    }
    return guid;
}

}

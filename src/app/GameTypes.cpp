#include "app/GameTypes.h"

#include "platform/PlatformTypes.h"

namespace Corvantis {

void RegisterGameTypes() {
    RegisterPlatformTypes();
}

}

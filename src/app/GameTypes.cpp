#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "platform/PlatformTypes.h"

namespace Corvantis {

void RegisterGameTypes() {
    RegisterPlatformTypes();
    RegisterFrameworkTypes();
}

}

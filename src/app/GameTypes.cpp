#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "gameflow/GameflowTypes.h"
#include "platform/PlatformTypes.h"
#include "ui/InterfaceTypes.h"

namespace Corvantis {

void RegisterGameTypes() {
    RegisterPlatformTypes();
    RegisterFrameworkTypes();
    RegisterGameflowTypes();
    RegisterInterfaceTypes();
}

}

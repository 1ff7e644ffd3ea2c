/*
 * Runs the registration step of each area of the game in turn, the platform first, so that a
 * program needs just this one call.
 */
#include "app/GameTypes.h"

#include "characters/CharacterTypes.h"
#include "framework/FrameworkTypes.h"
#include "gameflow/GameflowTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/PlatformTypes.h"
#include "ui/InterfaceTypes.h"
#include "world/WorldTypes.h"

namespace Corvantis {

void RegisterGameTypes() {
    RegisterPlatformTypes();
    RegisterFrameworkTypes();
    RegisterGameflowTypes();
    RegisterWorldTypes();
    RegisterCharacterTypes();
    RegisterInteractionTypes();
    RegisterInterfaceTypes();
}

}

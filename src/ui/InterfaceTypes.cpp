#include "ui/InterfaceTypes.h"

#include "ui/dialogs/DialogCharacter.h"
#include "ui/dialogs/DialogCredits.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogShower.h"
#include "ui/effects/UiScreenFlash.h"
#include "ui/input/UiControls.h"
#include "ui/menus/LoadingModel.h"
#include "ui/menus/MenuViewGroup.h"
#include "ui/regionmap/MapCameraController.h"
#include "ui/regionmap/MapLocation.h"
#include "ui/showers/UiHighlight.h"
#include "ui/voice/VoiceLineManager.h"
#include "ui/widgets/UiRatingStars.h"

namespace Corvantis {

void RegisterInterfaceTypes() {
    using namespace Ui;
    using namespace Ui::Dialogs;

    RegisterTypes<UiButtonAction, UiDropdown, UiSelectable, UiPointerEvents>();
    RegisterTypes<MenuView, MenuViewGroup, MenuViews, LoadingModel>();
    RegisterTypes<DialogManager, Dialog, DialogOk, DialogYesNo, DialogCharacter, DialogCredits, Credit>();
    RegisterTypes<UiShowDialog, DialogShower, CharacterDialogShower, UiHighlight, UiHighlightShower>();
    RegisterTypes<VoiceLineManager, VoiceLineSpeaker, VoiceLineShower>();
    RegisterTypes<UiScreenFlash, UiRatingStar, UiRatingStars>();
    RegisterTypes<Maps::MapCameraController, Maps::MapLocation, MapLocationButton>();
}

}

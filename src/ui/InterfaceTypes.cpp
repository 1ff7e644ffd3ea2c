/*
 * Names the interface's types to RegisterTypes in one pass: controls, menus, dialogs, voice lines,
 * huds, objectives, briefings, effects and map parts. The function takes nothing and holds no
 * state of its own. The calls group related types, and a type has to be declared by the headers
 * above before it can be named. A new type therefore needs its header there and its name in one of
 * the lists.
 */
#include "ui/InterfaceTypes.h"

#include "ui/dialogs/DialogCharacter.h"
#include "ui/dialogs/DialogCredits.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogShower.h"
#include "ui/effects/Readouts.h"
#include "ui/effects/UIFitToHeight.h"
#include "ui/effects/UiEffects.h"
#include "ui/effects/UiScreenFlash.h"
#include "ui/hud/GameOverHudModel.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/IntroHudModel.h"
#include "ui/hud/PausedHudModel.h"
#include "ui/hud/PlayingHudModel.h"
#include "ui/hud/QuorvelHudModel.h"
#include "ui/input/UiControls.h"
#include "ui/menus/FrontEnd.h"
#include "ui/menus/LoadingModel.h"
#include "ui/menus/MenuViewGroup.h"
#include "ui/menus/SettingToggles.h"
#include "ui/menus/UiStatus.h"
#include "ui/minimap/MinimapCamera.h"
#include "ui/objectives/UiObjective.h"
#include "ui/objectives/UiObjectiveArrow.h"
#include "ui/objectives/UiObjectiveIcon.h"
#include "ui/objectives/UiObjectiveLocator.h"
#include "ui/overlays/UiHealthBar.h"
#include "ui/overlays/UiSpecialBar.h"
#include "ui/regionmap/MapCameraController.h"
#include "ui/regionmap/MapLocation.h"
#include "ui/showers/UiHighlight.h"
#include "ui/voice/VoiceLineManager.h"
#include "ui/widgets/UiLives.h"
#include "ui/widgets/UiPlayerToasts.h"
#include "ui/widgets/UiRatingStars.h"
#include "ui/widgets/UiScore.h"

namespace Corvantis {

// The using directives are inside the body, so the short names do not reach the rest of the
// namespace.
void RegisterInterfaceTypes() {
    using namespace Ui;
    using namespace Ui::Dialogs;

    RegisterTypes<UiButtonAction, UiDropdown, UiSelectable, UiPointerEvents>();
    RegisterTypes<MenuView, MenuViewGroup, MenuViews, LoadingModel>();
    // Dialog comes with DialogOk and DialogYesNo, whose Describe functions name it as their base.
    RegisterTypes<DialogManager, Dialog, DialogOk, DialogYesNo, DialogCharacter, DialogCredits, Credit>();
    RegisterTypes<UiShowDialog, DialogShower, CharacterDialogShower, UiHighlight, UiHighlightShower>();
    RegisterTypes<VoiceLineManager, VoiceLineSpeaker, VoiceLineShower>();
    RegisterTypes<IntroSequence, MainMenuModel, MapMenuModel, OptionsMenuModel, UiStatus>();
    RegisterTypes<UiToggleDifficulty, UiToggleMusic, UiToggleSound, UiToggleTouchScale>();
    RegisterTypes<HudModel, IntroHudModel, StartingHudModel, PausedHudModel, GameOverHudModel>();
    // Overlays is spelled out, as only Ui and Ui::Dialogs are opened above.
    RegisterTypes<PlayingHudModel, QuorvelHudModel, Overlays::UiHealthBar, Overlays::UiSpecialBar>();
    // The plural and singular names are separate types, and each has its own entry; the same goes
    // for the locators, arrows and rating stars below.
    RegisterTypes<UiObjectiveIcons, UiObjectiveIcon, UiObjective, UiMissionProgress>();
    RegisterTypes<UiObjectiveLocators, UiObjectiveLocator, UiObjectiveArrows, UiObjectiveArrow, UiMissionArrow>();
    RegisterTypes<Briefing, BriefingHudModel, UiBriefingLocation, BriefingLocationShower>();
    RegisterTypes<UiLives, UiLifeIcon, UiScore, UiRatingStar, UiRatingStars, MinimapCamera>();
    RegisterTypes<UiPlayerToasts, UiPlayerToast, AddPlayerToast>();
    RegisterTypes<UiEffects, UiSelectEffects, UiButtonEffects, UiDropdownEffects, UiSliderEffects, UiToggleEffects>();
    RegisterTypes<UiScreenFlash, UiFPSText, UiVersionText, LocalizedSliderValue, UIFitToHeight>();
    // MapLocationButton is found without Maps, unlike the three before it.
    RegisterTypes<Maps::MapCameraController, Maps::MapLocation, Maps::MapLocationProximityField, MapLocationButton>();
}

}

/*
 * Plays the sequence that opens a level and shows location views during it. Awake puts the audio
 * in its briefing state, and the end of the sequence puts it back. Play sets the playing flag,
 * which is cleared by that end or by an earlier signal. A shower finds its views through the Hud,
 * so that must be set before the sequence asks for one.
 */
#include "ui/hud/Briefing.h"

#include "gameflow/audio/AudioManager.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Ui {

using Audio::AudioManager;
using Audio::AudioState;

void BriefingHudModel::Describe(TypeBuilder<BriefingHudModel>& type) {
    type.Field("Locations", &BriefingHudModel::Locations);
}

void Briefing::Describe(TypeBuilder<Briefing>& type) {
    type.Field("Hud", &Briefing::Hud)
        .Field("Director", &Briefing::Director)
        .Field("OnComplete", &Briefing::OnComplete)
        .Property("Playing", &Briefing::Playing)
        .Operation("Play", &Briefing::Play)
        .Operation("SignalBriefingComplete", &Briefing::SignalBriefingComplete);
}

void Briefing::Awake() {
    AudioManager::Instance()->SetState(AudioState::Briefing, 0.5f);
    Director->Stopped.Add(this, &Briefing::HandleStopped);
}

void Briefing::OnDisable() {
    if (Director) Director->Stopped.Remove(this);
}

void Briefing::Play() {
    // Set before the director starts: with no sequence HandleStopped runs at once, and setting the
    // flag after it would leave it true for good.
    _playing = true;
    // Without a sequence nothing would ever stop, and the level would stay quiet.
    Director->HasSequence() ? Director->Play() : HandleStopped();
}

// Touches neither the director nor the audio. After an early signal, the stop at the end of the
// sequence comes through here too and raises OnComplete again.
void Briefing::SignalBriefingComplete() {
    _playing = false;
    OnComplete.Raise();
}

void Briefing::HandleStopped() {
    AudioManager::Instance()->SetState(AudioState::Normal, 0.5f);
    SignalBriefingComplete();
}

void UiBriefingLocation::Describe(TypeBuilder<UiBriefingLocation>& type) {
    type.Field("Screen", &UiBriefingLocation::Screen).Field("Fader", &UiBriefingLocation::Fader);
}

void UiBriefingLocation::SetScreenImage(Ref<Texture> texture) {
    if (!Screen) return;
    // Ends a change still under way, so that two fades do not pull at the cover together.
    Tweens::Kill(Fader);
    Tweens::Fade(*Fader, 1, 0.25f).SetRealtime().OnComplete(this, [this, texture] {
        // Swapped 0.25 s in, when the cover is opaque; the whole change takes 0.5 s. Without a
        // texture the screen is tinted black, as white would show as a blank white panel.
        Screen->Texture = texture;
        Screen->Color = texture ? Color::White : Color::Black;
        Tweens::Fade(*Fader, 0, 0.25f).SetRealtime();
    });
}

void BriefingLocationShower::Describe(TypeBuilder<BriefingLocationShower>& type) {
    type.Base<ShowerBase>()
        .Field("LocationId", &BriefingLocationShower::LocationId)
        .Field("ScreenImage", &BriefingLocationShower::ScreenImage);
}

Ref<UiBriefingLocation> BriefingLocationShower::ShowImpl() {
    const Ref<Briefing> briefing = Briefing::Instance();
    // Kept for CloseImpl, which clears this same group without looking up the briefing again.
    _locations = briefing && briefing->Hud ? briefing->Hud->Locations : nullptr;
    const Ref<MenuView> view = _locations ? _locations->SetSelectedByName(LocationId) : nullptr;
    const Ref<UiBriefingLocation> location = view ? view->GetComponent<UiBriefingLocation>() : nullptr;
    if (location && ScreenImage) location->SetScreenImage(ScreenImage);
    return location;
}

bool BriefingLocationShower::CloseImpl(UiBriefingLocation&) {
    if (_locations) _locations->SetSelected(nullptr);
    return static_cast<bool>(_locations);
}

}

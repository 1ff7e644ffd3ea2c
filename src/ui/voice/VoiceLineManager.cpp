/*
 * Show replaces the current bubble with a new one and listens for its end, and the handlers pass
 * that on as the manager's own events. They act only for the bubble in _current, so one that was
 * replaced can shrink away unnoticed. A VoiceLineShower goes through the same Show and closes only
 * a bubble that is still current.
 */
#include "ui/voice/VoiceLineManager.h"

#include "framework/pools/ObjectUtil.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {

void VoiceLineManager::Describe(TypeBuilder<VoiceLineManager>& type) {
    type.Field("CanvasGroup", &VoiceLineManager::CanvasGroup)
        .Field("OnSpeakerOpened", &VoiceLineManager::OnSpeakerOpened)
        .Field("OnSpeakerClosed", &VoiceLineManager::OnSpeakerClosed)
        .Field("OnChanged", &VoiceLineManager::OnChanged)
        .Property("Showing", &VoiceLineManager::Showing)
        .Operation("Close", &VoiceLineManager::Close);
}

void VoiceLineManager::Start() {
    const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
    if (!round) return;
    round->OnPause.Add(this, [this] { FadeTo(0); });
    round->OnResume.Add(this, [this] { FadeTo(1); });
}

void VoiceLineManager::FadeTo(float alpha) {
    if (!CanvasGroup) return;
    // A pause followed quickly by a resume would otherwise leave two fades working on one alpha.
    // Real time lets the fade run even when game time stands still.
    Tweens::Kill(CanvasGroup);
    Tweens::Fade(*CanvasGroup, alpha, 0.25f).SetRealtime();
}

VoiceLineSpeaker& VoiceLineManager::Show(Ref<VoiceLineSpeaker> prefab, const Ui::Identity& identity,
                                         const VoiceLine& line, std::function<void()> callback) {
    // The bubble that gives way is no longer current, so that its closing tells nobody that the speaking is over.
    if (const Ref<VoiceLineSpeaker> previous = std::exchange(_current, nullptr)) previous->Close();
    VoiceLineSpeaker& speaker = *Objects::ObjectUtil::Instantiate(prefab, Host());
    speaker.Configure(identity, line);
    _current = speaker;
    // The callback hangs on the bubble itself, so it also runs for a bubble that was replaced. It
    // comes before HandleClosed, while this bubble can still be Current.
    if (callback) speaker.OnClosed.Add(this, std::move(callback));
    speaker.Closing.Add(this, &VoiceLineManager::HandleClosing);
    speaker.OnSpeakerClosed.Add(this, &VoiceLineManager::HandleClosed);
    OnSpeakerOpened.Raise();
    OnChanged.Raise();
    return speaker;
}

void VoiceLineManager::Close() {
    // The reference stays until HandleClosed, once the bubble has gone.
    if (_current) _current->Close();
}

void VoiceLineManager::HandleClosing(Ref<VoiceLineSpeaker> speaker) {
    if (speaker == _current) CurrentClosing.Raise();
}

void VoiceLineManager::HandleClosed(Ref<VoiceLineSpeaker> speaker) {
    if (speaker != _current) return;
    // Cleared before the events, so that listeners find Showing false and can start a new line.
    _current = nullptr;
    OnSpeakerClosed.Raise();
    OnChanged.Raise();
}

void VoiceLineShower::Describe(TypeBuilder<VoiceLineShower>& type) {
    type.Base<ShowerBase>()
        .Field("Speaker", &VoiceLineShower::Speaker)
        .Field("Identity", &VoiceLineShower::Identity)
        .Field("Line", &VoiceLineShower::Line);
}

Ref<VoiceLineSpeaker> VoiceLineShower::ShowImpl() {
    VoiceLineSpeaker& bubble = VoiceLineManager::Instance()->Show(Speaker, Identity, Line, [self = Ref(this)] {
        // The bubble can outlive the shower that asked for it.
        if (self) self->OnSpeakerClosed();
    });
    // This is in time, because ShowRoutine reads it only after the speech.
    bubble.CloseOnComplete = CloseOnComplete;
    bubble.MessageFinalDelay = CloseOnCompleteDelay;
    return bubble;
}

bool VoiceLineShower::CloseImpl(VoiceLineSpeaker& item) {
    const Ref<VoiceLineManager> manager = VoiceLineManager::Instance();
    // If another line has taken over, that one must not be cut off. The refusal makes TryClose
    // keep its item.
    if (!manager || manager->Current() != Ref(item)) return false;
    manager->Close();
    return true;
}

}

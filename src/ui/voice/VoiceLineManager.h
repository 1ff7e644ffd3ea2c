#pragma once

#include "framework/singleton/Singleton.h"
#include "ui/showers/UiShower.h"
#include "ui/voice/VoiceLineSpeaker.h"

namespace Corvantis::Ui {

/// Shows one speech bubble at a time, below its own object. A new line replaces the one on screen.
class VoiceLineManager : public Singleton::Singleton<VoiceLineManager> {
public:
    Ref<Corvantis::CanvasGroup> CanvasGroup;  ///< Faded out while the round is paused.
    BindableEvent<> OnSpeakerOpened;
    BindableEvent<> OnSpeakerClosed;
    BindableEvent<> OnChanged;
    Event<> CurrentClosing;  ///< The bubble on screen has begun to shrink away. It is `Current` until it has gone.

    static void Describe(TypeBuilder<VoiceLineManager>& type);

    Ref<VoiceLineSpeaker> Current() const { return _current; }
    bool Showing() const { return static_cast<bool>(_current); }
    /// A bubble is on screen and not on its way out.
    bool Speaking() const { return _current && !_current->IsClosing(); }

    /// The callback runs when that bubble has gone.
    VoiceLineSpeaker& Show(Ref<VoiceLineSpeaker> prefab, const Ui::Identity& identity, const VoiceLine& line,
                           std::function<void()> callback = {});
    void Close();

private:
    void Start() override;
    void FadeTo(float alpha);
    void HandleClosing(Ref<VoiceLineSpeaker> speaker);
    void HandleClosed(Ref<VoiceLineSpeaker> speaker);

    Ref<VoiceLineSpeaker> _current;
};

class VoiceLineShower : public UiShower<VoiceLineSpeaker> {
public:
    Ref<VoiceLineSpeaker> Speaker;  ///< The bubble's template.
    Ui::Identity Identity;
    VoiceLine Line;

    static void Describe(TypeBuilder<VoiceLineShower>& type);

private:
    Ref<VoiceLineSpeaker> ShowImpl() override;
    bool CloseImpl(VoiceLineSpeaker& item) override;
    void OnSpeakerClosed() { OnClosed.Raise(); }
};

}

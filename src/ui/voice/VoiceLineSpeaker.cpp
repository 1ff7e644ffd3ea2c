/*
 * Configure fills the bubble and starts a routine that sizes it, brings it in, speaks the line and
 * may close it. Close starts a second routine that shrinks it, dismisses it and reports the end.
 * Both run on the manager, and _closed makes sure that closing begins only once.
 */
#include "ui/voice/VoiceLineSpeaker.h"

#include "gameflow/localization/Localizations.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "ui/voice/VoiceLineManager.h"

namespace Corvantis::Ui {

void Identity::Describe(TypeBuilder<Identity>& type) {
    type.Field("Name", &Identity::Name).Field("Icon", &Identity::Icon);
}

void VoiceLine::Describe(TypeBuilder<VoiceLine>& type) {
    type.Field("Message", &VoiceLine::Message).Field("Audio", &VoiceLine::Audio);
}

void VoiceLineSpeaker::Describe(TypeBuilder<VoiceLineSpeaker>& type) {
    type.Base<Popup>()
        .Field("Icon", &VoiceLineSpeaker::Icon)
        .Field("Name", &VoiceLineSpeaker::Name)
        .Field("Bubble", &VoiceLineSpeaker::Bubble)
        .Field("Message", &VoiceLineSpeaker::Message)
        .Field("CloseOnComplete", &VoiceLineSpeaker::CloseOnComplete)
        .Field("BubbleWidthPadding", &VoiceLineSpeaker::BubbleWidthPadding)
        .Field("BubbleMinWidth", &VoiceLineSpeaker::BubbleMinWidth)
        .Field("BubbleMaxWidth", &VoiceLineSpeaker::BubbleMaxWidth)
        .Field("BubbleMaxWidthScaleForAspectRatio", &VoiceLineSpeaker::BubbleMaxWidthScaleForAspectRatio)
        .Field("OnClosed", &VoiceLineSpeaker::OnClosed)
        .Field("OnSpeakerClosed", &VoiceLineSpeaker::OnSpeakerClosed)
        .Operation("Close", &VoiceLineSpeaker::Close);
    DescribeSpeech(type);
}

void VoiceLineSpeaker::Configure(const Ui::Identity& identity, const VoiceLine& line) {
    if (Icon) Icon->Sprite = identity.Icon;
    Localization::Localizations::SetTextUpper(Name, identity.Name);
    VoiceLineManager::Instance()->StartRoutine(ShowRoutine(line));
}

// The line is taken by value because the routine goes on after Configure has returned, when a
// reference could dangle.
Routine VoiceLineSpeaker::ShowRoutine(VoiceLine line) {
    const std::vector<std::string> lines = BeginSpeech(Host(), line.Message);
    // BeginSpeech has to yield at least one line, since front() on an empty vector is undefined.
    ResizeToFit(lines.front());
    TweenRootIn();
    co_await Seconds(MessageInitialDelay);
    // The bubble may have been closed during the delay, and then must not start to speak.
    if (_closed) co_return;
    co_await Speak(Host(), Message, lines, line.Audio);
    if (CloseOnComplete) Close();
}

// The invisible text is there to be measured. With a padding of 40, a minimum of 200 and a limit
// of 400 * 1.5 = 600, a text 300 wide gives 340, one of 100 gives 200 and one of 900 gives 600.
void VoiceLineSpeaker::ResizeToFit(std::string_view line) {
    Message->SetText(Invisible(line));
    const Vector2 screen = Screen::Size();
    const float limit = BubbleMaxWidth * BubbleMaxWidthScaleForAspectRatio.Evaluate(screen.x / screen.y);
    Bubble->SetSize({Clamp(Message->PreferredWidth() + BubbleWidthPadding, BubbleMinWidth, limit), Bubble->Size().y});
}

void VoiceLineSpeaker::Close() {
    const Ref<VoiceLineManager> manager = VoiceLineManager::Instance();
    // The flag is set last, so a call that fails for want of an active manager can be repeated
    // later.
    if (!manager || !manager->Host().IsActive() || std::exchange(_closed, true)) return;
    manager->StartRoutine(CloseRoutine());
    Closing.Raise(this);
}

Routine VoiceLineSpeaker::CloseRoutine() {
    TweenRootOut();
    co_await RealSeconds(CloseTransitionDuration);
    Dismiss(Host());
    // OnClosed comes first, so the callback given to Show runs before the manager lets go of the
    // bubble.
    OnClosed.Raise();
    OnSpeakerClosed.Raise(this);
}

}

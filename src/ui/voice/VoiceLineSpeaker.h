#pragma once

#include "ui/dialogs/Popup.h"
#include "ui/dialogs/Speech.h"

namespace Corvantis {
class Image;
class RectTransform;
class Sprite;
}

namespace Corvantis::Ui {

class VoiceLineSpeaker;
using SpeakerEvent = BindableEvent<Ref<VoiceLineSpeaker>>;

/// Who speaks.
struct Identity {
    std::string Name;  ///< A key.
    Ref<Sprite> Icon;

    static void Describe(TypeBuilder<Identity>& type);
};

struct VoiceLine {
    std::string Message;  ///< A key. Each line of its text has the bubble to itself.
    Ref<AudioClip> Audio;

    static void Describe(TypeBuilder<VoiceLine>& type);
};

/// A speech bubble. The game goes on while it shows.
class VoiceLineSpeaker : public Popup, public Speech {
public:
    Ref<Image> Icon;
    Ref<Label> Name;
    Ref<RectTransform> Bubble;  ///< Its width follows the text.
    Ref<Label> Message;
    bool CloseOnComplete = true;
    float BubbleWidthPadding = 80;
    float BubbleMinWidth = 200;
    float BubbleMaxWidth = 800;
    Curve BubbleMaxWidthScaleForAspectRatio = Curve::Constant(1);
    BindableEvent<> OnClosed;
    SpeakerEvent OnSpeakerClosed;
    Event<Ref<VoiceLineSpeaker>> Closing;  ///< As it begins to shrink away, a transition before it has gone.

    static void Describe(TypeBuilder<VoiceLineSpeaker>& type);

    void Configure(const Ui::Identity& identity, const VoiceLine& line);
    void Close();
    bool IsClosing() const { return _closed; }
    /// Leaves the line in the label, invisible.
    void ResizeToFit(std::string_view line);

private:
    void BeginLine(Label&, const std::string& line) override { ResizeToFit(line); }
    Routine ShowRoutine(VoiceLine line);
    Routine CloseRoutine();

    bool _closed = false;
};

}

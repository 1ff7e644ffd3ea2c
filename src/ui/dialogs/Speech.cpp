/*
 * Turns a message into lines and types them onto a label letter by letter while a voice plays.
 * BeginSpeech() prepares the text. Speak() then starts the voice, awaits RevealLine() for each
 * line and holds until the closing delays are over. Letters still to come are already in the label
 * behind a tag that makes them transparent, so the layout does not shift as the line fills.
 */
#include "ui/dialogs/Speech.h"

#include <ranges>

#include "framework/pools/ObjectPool.h"
#include "gameflow/localization/Localizations.h"
#include "platform/ui/Label.h"

namespace Corvantis::Ui {
namespace {

// Matches only colour and alpha tags, with a hex value, a quoted name or no value. Ignoring case
// matters because BeginSpeech() asks for upper-case text.
struct TagPattern {
    Regex Tags{R"(</?(?:color|alpha)(?:=#[0-9a-f]+|="[a-z]+")?>)", Regex::Case::Ignore};
};

/// Past the tags that start at the index, so that none ever shows in part.
size_t SkipTags(std::string_view line, size_t index) {
    while (index < line.size() && line[index] == '<') index = std::min(line.find('>', index), line.size() - 1) + 1;
    // Each round passes one closing bracket, so tags in a row are all skipped. If the bracket is
    // missing, find() gives npos, min() turns that into the last index, and the result is
    // line.size().
    return index;
}

constexpr std::string_view InvisibleTag = "<alpha=#00>";

void AppendInvisible(std::string& to, std::string_view text) {
    to += InvisibleTag;
    // Every tag starts with '<', and most lines have none: the pattern then has nothing to take out.
    if (text.find('<') == std::string_view::npos) {
        to += text;
    } else {
        // A colour or alpha tag in the hidden part could make it show again. Other tags stay, as
        // they may affect the room the text takes up.
        to += Service<TagPattern>().Tags.Replace(text, "");
    }
}

}

void VoiceTextReplacement::Describe(TypeBuilder<VoiceTextReplacement>& type) {
    type.Field("Pattern", &VoiceTextReplacement::Pattern).Field("Replacement", &VoiceTextReplacement::Replacement);
}

std::string Speech::Invisible(std::string_view text) {
    std::string invisible;
    AppendInvisible(invisible, text);
    return invisible;
}

std::vector<std::string> Speech::BeginSpeech(SceneObject& speaker, std::string_view message) const {
    Pools::ObjectPool::GetUiAt(AudioStartEffect, speaker);
    std::string text = Localization::Localizations::GetUpper(message);
    // Runs on the upper-case text and in list order, so a later pattern also sees what an earlier
    // one put in. The replacements keep their own letter case.
    for (const VoiceTextReplacement& each : Replacements) text = each.Regex().Replace(text, each.Replacement);

    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
    // Splitting an empty text yields no parts at all.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

Routine Speech::Speak(Ref<SceneObject> speaker, Ref<Label> label, std::vector<std::string> lines,
                      Ref<AudioClip> voice) {
    if (AudioSource) AudioSource->PlayOneShot(voice);
    for (size_t index = 0; label && index < lines.size(); ++index) {
        // Waits only between lines: three lines wait twice.
        if (index > 0) co_await Seconds(MessagePerLineDelay);
        co_await RevealLine(label, lines[index]);
    }

    // When this is off, the final delay starts right after the last line, even if the voice is
    // still playing.
    if (WaitForAudioToComplete) {
        while (AudioSource && AudioSource->IsPlaying()) co_await NextFrame();
        Pools::ObjectPool::GetUiAt(AudioEndEffect, speaker);
        if (AudioLoop) AudioLoop->Stop();
        co_await Seconds(AudioCompleteDelay);
    }
    co_await Seconds(MessageFinalDelay);
}

// A derived speaker can override this to prepare its label from the whole line before the first
// letter shows.
void Speech::BeginLine(Label& label, const std::string&) {
    label.SetText("");
}

Routine Speech::RevealLine(Ref<Label> label, std::string line) {
    BeginLine(*label, line);
    const std::string_view text = line;
    // Counted from the line's start, so that the frames' length does not add up over the letters.
    double due = Time::PreciseNow();
    // One text serves every letter, so that showing one more allocates nothing.
    std::string shownText;
    shownText.reserve(text.size() + InvisibleTag.size());
    for (size_t shown = 0; shown < text.size();) {
        due += MessageAnimationInterval;
        // After a slow frame due already lies in the past and the wait is skipped, so several
        // letters can appear in one frame.
        if (Time::PreciseNow() < due) co_await Seconds(static_cast<float>(due - Time::PreciseNow()));
        shown = SkipTags(text, shown);
        // With ABC and an interval of 0.05, all is hidden at 0.05, A shows at 0.10 and AB at 0.15,
        // directly followed by the whole line from below the loop.
        shownText.assign(text.substr(0, shown));
        AppendInvisible(shownText, text.substr(shown));
        label->SetText(shownText);
        // Steps by the bytes of a whole character, so that one of several bytes is not cut apart.
        shown += FirstCharacters(text.substr(shown), 1).size();
    }
    label->SetText(line);
}

}

/*
 * Runs the opening of a level as one routine: a short wait, a fade in, then the briefing or the
 * info panel, and last the call that marks the intro complete. RunBriefing hands the briefing its
 * HUD, starts it and polls its flag. Skipping therefore only stops the director, and the routine
 * finds its own way to the end.
 */
#include "ui/hud/IntroHudModel.h"

#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/localization/Localizations.h"
#include "gameflow/scenes/SceneManager.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {

namespace Localizations = Localization::Localizations;

void IntroHudModel::Describe(TypeBuilder<IntroHudModel>& type) {
    type.Field("Fader", &IntroHudModel::Fader)
        .Field("Content", &IntroHudModel::Content)
        .Field("BriefingHud", &IntroHudModel::BriefingHud)
        .Field("Name", &IntroHudModel::Name)
        .Field("EnglishName", &IntroHudModel::EnglishName)
        .Field("MissionInfo", &IntroHudModel::MissionInfo)
        .Operation("SkipBriefing", &IntroHudModel::SkipBriefing)
        .Operation("OnIntroComplete", &IntroHudModel::OnIntroComplete);
}

void IntroHudModel::OnEnable() {
    Fader->Host().SetActive(true);
    ShowNames();
    // A routine left over from an earlier showing would otherwise run beside the new one and
    // complete the intro twice.
    StopAllRoutines();
    StartRoutine(RunIntro());
}

void IntroHudModel::ShowNames() {
    if (const Ref<Data::LevelData> level = Gameplay::GameplayRound::LevelData()) {
        Localizations::SetMaoriTextUpper(Name, level->DisplayName());
        Localizations::SetQuotedTextUpper(EnglishName, level->DisplayName());
        Localizations::SetText(MissionInfo, level->DisplayMissionInfo());
    } else {
        // A scene without level data is titled with its id, and MissionInfo keeps the text it had.
        Localizations::FormatTextUpper(Name, Scenes::SceneManager::CurrentSceneId(), {});
        EnglishName->SetText("Test level");
    }
}

Routine IntroHudModel::RunIntro() {
    Log::Info("IntroSequence(): Waiting..");
    co_await Seconds(0.5f);
    Log::Info("IntroSequence(): Fading in..");
    FadeIn();
    Log::Info("IntroSequence(): Locating briefing..");
    // Null when the level has no briefing, which leads to the info panel below.
    _briefing = Ui::Briefing::Instance();
    Log::Info("IntroSequence(): Briefing: {0}", _briefing);

    if (_briefing) {
        co_await RunBriefing();
    } else {
        co_await Seconds(0.5f);
        Content->SelectByName("Info");
        co_await Seconds(4);
    }
    OnIntroComplete();
}

Routine IntroHudModel::RunBriefing() {
    Log::Info("IntroSequence(): Switching to briefing..");
    Content->SelectByName("Briefing");
    // Gives the view just selected a frame to come up before the sequence starts to use it.
    co_await NextFrame();

    Log::Info("IntroSequence(): Playing briefing..");
    const float start = Time::Now();
    // Must come before Play, since the location showers reach their views through this reference.
    _briefing->Hud = BriefingHud;
    // The flag is settled when this returns: true while a sequence runs, or already false if there
    // was none, in which case the loop below ends at once.
    _briefing->Play();
    while (_briefing && _briefing->Playing()) co_await NextFrame();
    Log::Info("IntroSequence(): Briefing complete ({0}s elapsed)", Time::Now() - start);

    Log::Info("IntroSequence(): Fading out..");
    FadeOut();
    // As long as the fade, so that the location is cleared behind the cover and not in sight.
    co_await Seconds(0.5f);
    BriefingHud->Locations->SetSelected(nullptr);
    Log::Info("IntroSequence(): Complete.");
}

// Relies on the director's Stopped event, through which the briefing restores the audio and clears
// its flag. Once the flag is clear this does nothing, even if the sequence is still playing after
// an early signal.
void IntroHudModel::SkipBriefing() {
    if (_briefing && _briefing->Playing()) _briefing->Director->Stop();
}

void IntroHudModel::Fade(float from, float to, float duration) {
    // The cover jumps to the starting value, wherever an earlier fade had brought it.
    Fader->Alpha = from;
    Tweens::Kill(Fader);
    Tweens::Fade(*Fader, to, duration).SetRealtime();
}

void IntroHudModel::OnIntroComplete() {
    Gameplay::GameplayManager::CurrentRound()->SetIntroComplete();
}

}

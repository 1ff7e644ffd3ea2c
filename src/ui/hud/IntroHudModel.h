#pragma once

#include "ui/hud/Briefing.h"
#include "ui/menus/MenuViewGroup.h"

namespace Corvantis {
class Label;
}

namespace Corvantis::Ui {

/// Names the level and plays its briefing, or without one shows a panel for a while, and then lets the round start.
/// Each time the view is shown it begins afresh.
class IntroHudModel : public Component {
public:
    Ref<CanvasGroup> Fader;
    Ref<MenuViewGroup> Content;  ///< With the views "Briefing" and "Info".
    Ref<BriefingHudModel> BriefingHud;
    Ref<Label> Name;
    Ref<Label> EnglishName;
    Ref<Label> MissionInfo;  ///< Optional.

    static void Describe(TypeBuilder<IntroHudModel>& type);

    Ref<Ui::Briefing> Briefing() const { return _briefing; }
    void SkipBriefing();
    /// Of the cover, in real time.
    void Fade(float from, float to, float duration);
    void FadeIn() { Fade(1, 0, 0.5f); }
    void FadeOut() { Fade(0, 1, 0.5f); }
    void OnIntroComplete();

private:
    void OnEnable() override;
    void ShowNames();
    Routine RunIntro();
    Routine RunBriefing();

    Ref<Ui::Briefing> _briefing;
};

}

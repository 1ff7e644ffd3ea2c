/*
 * Shows credit pages one after another, each for its own time or until it is skipped. CyclePages()
 * hides every page and then awaits ShowPage() for each in turn. Skip() only leaves a request,
 * which ShowPage() picks up when it next looks.
 */
#include "ui/dialogs/DialogCredits.h"

namespace Corvantis::Ui::Dialogs {

void Credit::Describe(TypeBuilder<Credit>& type) {
    type.Field("Duration", &Credit::Duration).Field("CanSkip", &Credit::CanSkip);
}

void DialogCredits::Describe(TypeBuilder<DialogCredits>& type) {
    type.Base<DialogOk>()
        .Field("Credits", &DialogCredits::Credits)
        .Field("CanSkip", &DialogCredits::CanSkip)
        .Field("SkipCooldown", &DialogCredits::SkipCooldown)
        .Operation("Skip", &DialogCredits::Skip);
}

void DialogCredits::OnEnable() {
    DialogOk::OnEnable();
    StartRoutine(CyclePages());
}

void DialogCredits::Skip() {
    // A page that starts at 10.0 with a cooldown of 0.5 ignores calls before 10.5, so a double
    // press does not take two pages.
    if (Time::RealNow() < _skipNextTime) return;
    _skipRequested = true;
    _skipNextTime = Time::RealNow() + SkipCooldown;
}

Routine DialogCredits::CyclePages() {
    const std::vector<Ref<Credit>> pages = Credits->GetComponentsInChildren<Credit>(Search::IncludeInactive);
    for (const Ref<Credit> page : pages) page->Host().SetActive(false);
    // With 3 pages, index 3 shows page 0 again. Without pages the loop must not start, as the
    // remainder would divide by zero.
    for (size_t index = 0; !pages.empty(); ++index) co_await ShowPage(pages[index % pages.size()]);
}

Routine DialogCredits::ShowPage(Ref<Credit> page) {
    page->Host().SetActive(true);
    _skipNextTime = Time::RealNow() + SkipCooldown;
    const float end = Time::RealNow() + page->Duration;
    // The time is tested last, so even a page of zero Duration lasts a frame unless it is skipped,
    // and the endless cycle keeps yielding.
    do {
        // The request is taken first, so one that the flags refuse is dropped and not kept for a
        // later page.
        if (std::exchange(_skipRequested, false) && CanSkip && page->CanSkip) break;
        co_await NextFrame();
    } while (Time::RealNow() < end);
    page->Host().SetActive(false);
}

}

#pragma once

#include "ui/dialogs/Dialog.h"

namespace Corvantis::Ui::Dialogs {

/// One page of the credits.
class Credit : public Component {
public:
    float Duration = 3;  ///< Real seconds.
    bool CanSkip = true;

    static void Describe(TypeBuilder<Credit>& type);
};

/// Shows its pages in turn, round and round, until it is closed.
class DialogCredits : public DialogOk {
public:
    Ref<SceneObject> Credits;  ///< The pages are below it.
    bool CanSkip = true;
    float SkipCooldown = 0.5f;  ///< Real seconds from a page's start, or from the last skip.

    static void Describe(TypeBuilder<DialogCredits>& type);

    void Skip();

private:
    void OnEnable() override;
    Routine CyclePages();
    Routine ShowPage(Ref<Credit> page);

    bool _skipRequested = false;
    float _skipNextTime = 0;
};

}

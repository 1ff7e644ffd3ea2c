#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Progress {

enum class ProgressAction {
    Increment,
    Maximize,  ///< The counter rises to the value, if that is larger.
};

/// Passes progress statistics on to whatever counts them.
class ProgressManager : public Singleton::Singleton<ProgressManager> {
public:
    Event<ProgressAction, std::string_view, float> OnProgress;

    void Progress(ProgressAction action, std::string_view id, float value) { OnProgress.Raise(action, id, value); }
    void Increment(std::string_view id, float value = 1) { Progress(ProgressAction::Increment, id, value); }
    void Maximize(std::string_view id, float value) { Progress(ProgressAction::Maximize, id, value); }
};

}

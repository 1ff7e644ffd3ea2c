#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Difficulty {

/// Raises the event of the chosen difficulty at its first frame and at every change, until it is first disabled.
class DifficultyAdjuster : public Component {
public:
    BindableEvent<> Low;
    BindableEvent<> Normal;
    BindableEvent<> High;
    BindableEvent<> Extreme;

    static void Describe(TypeBuilder<DifficultyAdjuster>& type);

private:
    void Start() override;
    void OnDisable() override;
    void RaiseForSetting();
};

}

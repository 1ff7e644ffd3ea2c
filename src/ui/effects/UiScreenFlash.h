#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Ui {

/// Flashes the image on its object, which covers the screen and adds its colour to it.
class UiScreenFlash : public Singleton::Singleton<UiScreenFlash> {
public:
    static void Describe(TypeBuilder<UiScreenFlash>& type);

    /// The strength is scaled by the player's setting, and a weaker flash never cuts a stronger one short. Without
    /// `interrupt` the colour is blended into what is showing. The duration is in real seconds.
    void Flash(Color color, float duration, float strength, bool interrupt);

private:
    float _strength = 0;
};

}

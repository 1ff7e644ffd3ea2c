#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Audio {

/// Fades the source on its object in when it is enabled, and out towards the end of `Duration`.
class VolumeFade : public Component {
public:
    float Duration = 10;
    float Volume = 1;
    float FadeInDuration = 1;
    float FadeOutDuration = 1;  ///< Unless it lies between 0 and Duration, the sound stays.

    static void Describe(TypeBuilder<VolumeFade>& type);

private:
    void OnEnable() override;
};

}

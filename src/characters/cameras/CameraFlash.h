#pragma once

#include "gameflow/gameplay/GameplayRound.h"

namespace Corvantis::Cameras {

/// Flashes the screen when it is enabled or played.
class CameraFlash : public Component {
public:
    struct LanguageOption {
        std::string LanguageId;
        Corvantis::Color Color;
        bool Active = true;  ///< Off: there is no flash in that language.

        static void Describe(TypeBuilder<LanguageOption>& type);
    };

    Corvantis::Color Color = Corvantis::Color::White;
    float Strength = 1;
    float Duration = 0.25f;
    float Delay = 0;
    bool Interrupt = false;  ///< It replaces a flash that is under way.
    bool PlayOnEnable = true;
    std::vector<Gameplay::GameplayState> PlayStates;  ///< Empty: any.
    bool UseDistanceFalloff = false;
    Curve DistanceFalloffCurve;  ///< A factor, over the distance from the focus as a fraction of the radius.
    float DistanceFalloffRadius = 1;
    float MinFramerate = 0;  ///< 0 or less: no bound, here and below.
    float MaxFramerate = -1;
    std::vector<LanguageOption> LanguageOptions;

    static void Describe(TypeBuilder<CameraFlash>& type);

    bool CanPlay() const;
    void Play();

private:
    void OnEnable() override;
    Routine PlayRoutine();
};

}

/*
 * A label with the score of the round's player, which it follows while enabled.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class Label;
}
namespace Corvantis::Players {
class Player;
}

namespace Corvantis::Ui {

class UiScore : public Component {
public:
    Ref<Label> ScoreText;
    Color ScoreFlashColor = Color::Green;
    float ScoreFlashDuration = 0.25f;

    static void Describe(TypeBuilder<UiScore>& type);

    void UpdateScore();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleScored();

    /* Taken in OnEnable and kept, so that OnDisable unsubscribes from the same player. */
    Ref<Players::Player> _player;
    Color _defaultColor;
};

}

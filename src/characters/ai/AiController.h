#pragma once

#include "characters/control/Controller.h"

namespace Corvantis::Control {
class ControllableBehaviour;
}

namespace Corvantis::Ai {

class AiCharacter;

/// A machine's input: its tasks and its path follower set the movement and the aim, and press its buttons.
class AiController : public Control::BaseController {
public:
    /// Unset: every controllable among its object's children, inactive ones too.
    std::vector<Ref<Control::ControllableBehaviour>> Controllables;
    bool CanMoveWhileAiming = true;  ///< Otherwise it stands still while it has an aim target.

    static void Describe(TypeBuilder<AiController>& type);

    Ref<AiCharacter> Character() const { return _character; }

    /// In input space: x right, y forward, as the camera sees it.
    Vector2 Movement() const;
    /// Ignored while an earlier movement is locked.
    void SetMovement(Vector2 movement) { SetMovement(movement, 0); }
    /// A positive duration, in seconds of game time, locks the movement for that long.
    void SetMovement(Vector2 movement, float duration);
    void SetWorldMovement(Vector3 direction, float duration);
    /// "Move Horizontal" or "Move Vertical"; other names are ignored.
    void SetAxis(std::string_view actionId, float value, float duration);

    /// A duration of 0 or less never expires.
    void SetAimTarget(Ref<SceneObject> target, float duration);
    /// Aims along a world direction while there is no aim target; zero takes that aim away. A duration of 0 or less
    /// never expires.
    void SetWorldAim(Vector3 direction, float duration);
    /// Takes away both the aim target and the aim along a direction.
    void RemoveAimTarget();
    Ref<SceneObject> AimTarget() const override { return _aimTarget; }
    /// The unit vector to the aim target, else along the aimed direction, or zero without either. It forgets an aim
    /// that has expired.
    Vector3 WorldAim() const;
    Vector2 Aim() const;
    /// Degrees between the avatar's facing and the way to the aim target, across the ground.
    float AngleToAimTarget() const;

    float GetAxis(std::string_view name) const override;
    Vector3 GetMousePosition() const override { return {}; }
    Control::AimMethod GetAimMethod() const override { return Control::AimMethod::Direction; }
    bool HasTouch() const override { return false; }
    bool HasMouse() const override { return false; }
    bool HasKeyboard() const override { return false; }
    /// Clears the movement and its lock; the aim stays.
    void Reset() override;

private:
    void Awake() override;

    Ref<AiCharacter> _character;
    Vector2 _movement;
    float _movementLockTime = 0;
    mutable Ref<SceneObject> _aimTarget;
    mutable float _aimTargetExpiry = 0;
    mutable Vector3 _aimDirection;  ///< Unit length, or zero.
    mutable float _aimDirectionExpiry = 0;
};

}

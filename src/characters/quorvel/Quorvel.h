#pragma once

#include "characters/players/Player.h"
#include "characters/quorvel/Element.h"
#include "platform/tween/Ease.h"

namespace Corvantis {
class Sprite;
class VirtualCamera;
}

namespace Corvantis::Control {
class RunningControllable;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Portals {
class Portal;
}

namespace Corvantis::Shadows {
class Shadow;
}

namespace Corvantis::Creatures {

class Quorvel;

using QuorvelEvent = BindableEvent<Ref<Quorvel>>;

/// A playable creature. Its sequences run on the gameplay manager, so that they go on while it is switched off. Times
/// are seconds of game time.
class Quorvel : public Players::PlayerCharacter {
public:
    Ref<SceneObject> Origin;                    ///< The point that others take for its position.
    Ref<Control::RunningControllable> Running;  ///< These three are found when unset.
    Ref<Shadows::Shadow> Shadow;
    Ref<VirtualCamera> FollowCamera;
    std::string Name;
    Ref<Sprite> UiIcon;
    Color UiColor = Color::Clear;
    Creatures::Element Element = Creatures::Element::None;
    bool CanRegenerate = false;
    float RegenerationDamageCooldown = 5;
    float RegenerationHealedCooldown = 5;
    bool RegenerateWhenActive = true;
    float ActiveRegenerationAmount = 5;
    float ActiveRegenerationInterval = 1;
    bool RegenerateWhenInactive = false;
    float InactiveRegenerationAmount = 5;
    float InactiveRegenerationInterval = 1;
    Ref<Pools::PooledEffect> PortalInEffect;
    Color PollutionCleanupColor = Color::Clear;  ///< Of the edge of the pollution, while it is active.
    /// A teleport begins; the player gets control; the creature can be hurt again.
    BindableEvent<> OnTeleportIn, OnTeleportArrived, OnTeleportComplete;
    BindableEvent<> OnTeleportOut;
    QuorvelEvent OnKilled;

    static void Describe(TypeBuilder<Quorvel>& type);

    /// It is the one in play.
    bool Activated() const { return _activated; }
    bool CanSelect() const;
    std::string ActivationProgressId() const { return "Activate" + Id; }
    /// Where its successor appears when it dies.
    Ref<Portals::Portal> LastUsedPortal() const { return _lastUsedPortal; }
    void SetLastUsedPortal(Ref<Portals::Portal> portal) { _lastUsedPortal = portal; }

    /// It arrives where the previous one stands if that is alive, and otherwise where it is itself.
    void Activate(Ref<Players::Player> player, Ref<Quorvel> previous);
    void Deactivate();
    /// These three do nothing unless it is activated.
    void TeleportToPrevious(Ref<Players::Player> player, Ref<Quorvel> previous, float delay);
    void TeleportTo(Vector3 position, Quaternion rotation, float delay);
    void TeleportIn(Ref<Players::Player> player, Vector3 position, Quaternion rotation, float delay);
    /// It stays under, and out of the simulation, until it is teleported.
    void Sink(float duration);
    void PrepareForLevelExit();

    bool ShouldRegenerate() const {
        return CanRegenerate && (_activated ? RegenerateWhenActive : RegenerateWhenInactive);
    }
    /// Its manager calls this every frame, whether it is active or not.
    void UpdateRegeneration();
    void Regenerate(float amount);

private:
    void Awake() override;
    void RegisterWithPlayer() override;
    void UnregisterWithPlayer() override;
    void ShareController();
    void HandleQuorvelDestroyed();
    void HandleQuorvelMoved();
    void PostponeRegeneration(float delay);
    void MoveAvatar(float height, float duration, Ease ease = Ease::InQuad);
    void HideShadow(bool immediate = false);

    Routine ActivationRoutine(Vector3 position, Quaternion rotation, Ref<Players::Player> player, float delay);
    Routine TeleportInRoutine(Vector3 position, Quaternion rotation, float delay);
    Routine DeactivationRoutine();
    Routine SinkRoutine(float duration);
    Routine DestructionRoutine();

    bool _activated = false;
    bool _regenerating = false;
    float _nextRegenerationTime = 0;
    Ref<Portals::Portal> _lastUsedPortal;
    std::vector<Ref<Control::ControllableBehaviour>> _controllableBehaviours;
};

}

#pragma once

#include "characters/quorvel/Element.h"
#include "framework/updates/UpdateBehaviour.h"

namespace Corvantis {
class SphereCollider;
class VirtualCamera;
}

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Portals {

/// Where creatures enter the level. To a creature in its sphere trigger it is a teleporter if it has a target;
/// otherwise it swaps one of another element for its own, and is a checkpoint for that. Times are seconds of game time.
class Portal : public Updates::UpdateBehaviour {
public:
    Ref<SceneObject> Emitter;  ///< Where a creature appears. Unset: this object.
    Ref<VirtualCamera> Camera;
    Ref<SceneObject> Icon;  ///< Points the way to the target.
    bool Initial = false;
    Creatures::Element InitialElement = Creatures::Element::None;
    float Warmup = 1;
    float Cooldown = 0.5f;   ///< After a spawn it does not refuse anyone visibly for this long.
    Vector3 CanSpawnOffset;  ///< A sphere in the emitter's space, in which anything of the mask obstructs it.
    float CanSpawnRadius = 1;
    LayerMask CanSpawnMask;
    bool CanUseAsCheckpoint = true;
    float CheckpointTriggerScale = 5;  ///< It reaches this much farther while it is only a checkpoint.
    bool IsTeleporter = false;
    Ref<Portal> Target;
    std::string TargetId;        ///< Without a target: the group whose closest other member serves as one.
    float TeleportDelay = 0.5f;  ///< Of an arrival here.
    float TeleportTrailDuration = 0.5f;
    Ref<SceneObject> TeleportInactiveIcon;
    Ref<Pools::PooledEffect> WarmupEffect, ActivationEffect, WarmupAbortEffect, SpawnEffect, CantSpawnEffect;
    Ref<Pools::PooledEffect> DepartureEffect, TeleportTrailEffect, ArrivalEffect, CheckpointEffect;
    BindableEvent<> OnActivated, OnElementChanged, OnTeleportArrival, OnTeleportTargetChanged;

    static void Describe(TypeBuilder<Portal>& type);

    Creatures::Element Element() const { return _element; }
    void SetElement(Creatures::Element element);
    bool IsObstructed() const;
    bool CanBeUsedBy(Ref<Creatures::Quorvel> quorvel) const;
    bool CanBeUsedAsCheckpointBy(Ref<Creatures::Quorvel> quorvel) const;
    bool TrySetCheckpointFor(Ref<Creatures::Quorvel> quorvel);
    /// For the selected creature.
    bool TrySetCheckpoint();

    bool HasTeleportTarget() const { return Target || !TargetId.empty(); }
    /// Never this portal itself.
    Ref<Portal> GetTeleportTarget() const;
    void SetTeleporterTarget(Ref<Portal> target);

    /// Switches its camera on, until the next spawn.
    void Focus() { SetCameraActive(true); }
    void Spawn(Creatures::Quorvel& quorvel);
    void Activate();
    void TeleportArrival(Ref<Creatures::Quorvel> quorvel);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void UpdateSliced() override;
    Routine ActivateAfterWarmup();
    void ActivateForElement();
    void ActivateTeleporter();
    void ConfigureTeleporter();
    void SetCameraActive(bool active);
    void Play(Ref<Pools::PooledEffect> effect);

    Creatures::Element _element = Creatures::Element::None;
    float _nextSpawnTime = 0;
    bool _warmingUp = false;
    Ref<Creatures::Quorvel> _occupant;  ///< It is inside, or has just arrived, and so does not set the portal off.
    Ref<SphereCollider> _trigger;
    float _triggerBaseRadius = 0;
    float _triggerScale = 1;
};

}

#pragma once

#include "characters/control/Carryable.h"
#include "characters/control/Character.h"
#include "world/spawning/SpawnStochastic.h"

namespace Corvantis::Control {

/// Beside a stochastic spawner: what it makes glides in from an offset to where it was placed, passing through
/// everything. Glider is the component of a spawned object that glides.
template <class Glider>
class GlidingSpawner : public Component {
public:
    Ref<Spawning::SpawnStochastic> Spawner;  ///< Unset: the one on this object.
    Vector3 SpawnTransitionFrom;             ///< In the spawner's frame.
    float SpawnTransitionDuration = 0.5f;    ///< Seconds of game time.

    template <class T>
    static void DescribeGlide(TypeBuilder<T>& type) {
        type.Field("Spawner", &GlidingSpawner::Spawner)
            .Field("SpawnTransitionFrom", &GlidingSpawner::SpawnTransitionFrom)
            .Field("SpawnTransitionDuration", &GlidingSpawner::SpawnTransitionDuration);
    }

private:
    void OnEnable() override {
        if (!Spawner) Spawner = GetComponent<Spawning::SpawnStochastic>();
        if (Spawner) Spawner->OnSpawned.Add(this, [this](Ref<SceneObject> spawned) { Glide(spawned); });
    }

    void OnDisable() override {
        if (Spawner) Spawner->OnSpawned.Remove(this);
    }

    void Glide(Ref<SceneObject> spawned) {
        if (!spawned) return;
        if (const Ref<Glider> glider = spawned->GetComponent<Glider>()) {
            glider->TweenFrom(Spawner->Host().Rotation() * SpawnTransitionFrom, SpawnTransitionDuration);
        }
    }
};

/// Machines that a spawner makes walk, fly or climb in.
class CharacterSpawner : public GlidingSpawner<Character> {
public:
    static void Describe(TypeBuilder<CharacterSpawner>& type) { DescribeGlide(type); }
};

/// Barrels and crates that a spawner makes slide out into reach.
class CarryableSpawner : public GlidingSpawner<Carryable> {
public:
    static void Describe(TypeBuilder<CarryableSpawner>& type) { DescribeGlide(type); }
};

}

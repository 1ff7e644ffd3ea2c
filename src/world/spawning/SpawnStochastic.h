#pragma once

#include "gameflow/quality/QualityManager.h"
#include "world/filters/PositionFilter.h"

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Spawning {

struct SpawnConfig {
    Ref<SceneObject> Prefab;
    float Weight = 1;               ///< Its share of the picks, against the sum of all the weights.
    int32_t PoolInstanceLimit = 0;  ///< Above 0: the pool's limit for the template, set before each use.

    static void Describe(TypeBuilder<SpawnConfig>& type);
};

/// Shrinks the initial burst where the quality or the frame rate is low.
struct QualityOption {
    Quality::Level Level = Quality::Level::VeryLow;
    float InitialScale = 1;

    static void Describe(TypeBuilder<QualityOption>& type);

    /// What a device at its level is expected to reach.
    float Framerate() const { return Quality::QualityManager::FramerateForLevel(Level); }
};

using SpawnEvent = BindableEvent<Ref<SceneObject>>;

/// Places copies of its templates at random spots of a volume around it, when asked or on a timer of its own.
///
/// Each object of a batch has its chance, scaled by the frame rate if so wished, and then its attempts, each at a new
/// location that the filters and the clearance test must pass. Ranges are (least, most), both ends included.
class SpawnStochastic : public Component {
public:
    std::vector<SpawnConfig> Objects;
    bool CheckForClearance = true;  ///< Unused: the test runs whenever the clearance mask holds a layer.
    float ClearanceRadius = 1;
    LayerMask ClearanceMask;  ///< Colliders within the radius refuse a location; triggers do not count.
    bool UseObjectPooling = true;
    Vector2 SpawnCountRange{1, 1};  ///< Objects a batch, each end rounded to the nearest whole number.
    int32_t SpawnAttempts = 1;      ///< Locations tried for each object.
    float SpawnProbability = 1;     ///< For each object.
    int32_t SpawnActiveLimit = 0;   ///< Of spawned objects still active. 0 or less: none.
    int32_t SpawnTotalLimit = 0;    ///< Of objects spawned over its whole life. 0 or less: none.
    float SpawnCooldown = 0;        ///< Seconds of game time after a batch in which another is refused.
    Vector2 InitialSpawnCount;      ///< Batches when it is enabled, before the quality's scale.
    float InitialSpawnDelay = 0;    ///< Seconds of game time.
    bool InheritRotation = true;
    bool Reparent = false;
    bool IsSubEffect = false;  ///< Part of a pooled effect, whose owner the objects that it spawns inherit.
    std::vector<QualityOption> QualityOptions;  ///< The last that the level and the frame rate reach wins.
    bool UseFilters = false;
    bool CacheFilters = true;  ///< Fill an empty list from this object's filters once, rather than each time.
    Corvantis::Filters::FilterList Filters;
    Ref<Pools::PooledEffect> SpawnEffect;
    Ref<Pools::PooledEffect> InitialSpawnEffect;  ///< In place of the other during the initial burst.
    bool ShowDebugInfo = false;
    bool AutoSpawn = false;
    float AutoSpawnDuration = 0;  ///< Seconds of game time from enabling. 0 or less: for as long as it is on.
    Vector2 IntervalRange{1, 1};  ///< Seconds of game time between automatic batches.
    bool AffectVelocity = false;
    bool RandomizeVelocityDirection = false;
    Vector3 VelocityDirection{0, 0, 1};  ///< In its own space.
    Vector2 VelocityRange;
    Vector2 EscapeVelocityRange;  ///< Away from its centre.
    Vector2 UpwardVelocityRange;
    bool AffectAngularVelocity = false;
    Vector2 AngularVelocityRange;  ///< Radians a second.
    bool AffectScale = false;
    Vector2 ScaleRange{1, 1};
    bool AffectRotation = false;
    Vector2 RotationRange{0, 360};  ///< Degrees of yaw.
    bool AffectPitch = false;       ///< These two need AffectRotation.
    Vector2 PitchRange;
    bool AffectRoll = false;
    Vector2 RollRange;
    bool ScaleWithFramerate = false;
    bool UseFramerateRange = true;
    Vector2 FramerateRange{55, 60};  ///< Frames a second that count as no chance and as the full one.
    bool UseFramerateScaleCurve = false;
    Curve FramerateScaleCurve;  ///< Of the frame rate, or of its place in the range when that is used.
    SpawnEvent OnSpawned;

    static void Describe(TypeBuilder<SpawnStochastic>& type);

    void Spawn() { SpawnAt({}, {}, nullptr); }
    /// The offset is added to each location, in the world's axes.
    void SpawnAt(Vector3 offset) { SpawnAt(offset, {}, nullptr); }
    /// The rotation goes before its own, with InheritRotation. `spawned` may be null.
    void SpawnAt(Vector3 offset, Quaternion rotation, std::vector<Ref<SceneObject>>* spawned);
    /// Seconds of game time.
    void SpawnWithDelay(float delay) { CallLater("Spawn", delay); }
    float GetQualityInitialScale() const;

    virtual Ref<SceneObject> GetInstance(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation);
    virtual bool CanSpawnAt(Vector3 position);
    virtual bool PassesFilters(Vector3 position);
    /// In the world.
    virtual Vector3 GetSpawnLocation() = 0;

protected:
    void OnEnable() override;

private:
    void SpawnSingle(Vector3 offset, std::vector<Ref<SceneObject>>* spawned);
    Ref<SceneObject> SpawnAttempt(Vector3 offset);
    const SpawnConfig* ChooseConfig() const;
    void Launch(SceneObject& object, Vector3 location) const;
    Routine InitialSpawn();
    Routine SpawnAutomatically();

    float _totalWeight = 0;
    std::vector<Ref<SceneObject>> _spawned;
    Ref<Pools::PooledEffect> _effect;
    float _cooldownTime = 0;
    float _fpsScale = 1;
    Quaternion _orientation;
    bool _initial = false;
    int32_t _count = 0;
    bool _filtersInitialized = false;
};

/// Within a box of its own space.
class SpawnBox : public SpawnStochastic {
public:
    Corvantis::Bounds Bounds;

    static void Describe(TypeBuilder<SpawnBox>& type);

    Vector3 GetSpawnLocation() override;

private:
    void OnDrawGizmos() override;
};

/// Within a flat ring about its up axis, lifted by a random height.
class SpawnCircle : public SpawnStochastic {
public:
    Vector2 RadiusRange{1, 1};
    Vector2 HeightRange;
    bool ShowGizmos = false;

    static void Describe(TypeBuilder<SpawnCircle>& type);

    Vector3 GetSpawnLocation() override;

private:
    void OnDrawGizmos() override;
};

/// On a sphere of random radius about it, lifted by a random height.
class SpawnSphere : public SpawnStochastic {
public:
    Vector2 RadiusRange{1, 1};
    Vector2 HeightRange;

    static void Describe(TypeBuilder<SpawnSphere>& type);

    Vector3 GetSpawnLocation() override;

private:
    void OnDrawGizmos() override;
};

}

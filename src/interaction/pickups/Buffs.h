#pragma once

#include "interaction/pickups/Pickup.h"

namespace Corvantis {
class Sprite;
}

namespace Corvantis::Pickups {

class Buffable;

/// A pickup whose effect lasts for a while. Its object stays inactive until the time is up, and then goes to the pool.
class BuffPickup : public Pickup {
public:
    Corvantis::Color Color;
    Ref<Sprite> Icon;
    bool ShowInHud = true;
    float Duration = 10;                ///< Seconds of game time.
    Ref<SceneObject> BuffEffectPrefab;  ///< Shown on the model of whoever has the buff.

    static void Describe(TypeBuilder<BuffPickup>& type);

    float TimeLeft() const { return _buffed ? std::max(_expiryTime - Time::Now(), 0.0f) : 0; }
    float TimeLeftFraction() const { return InverseLerp(0, Duration, TimeLeft()); }

    bool CanBeUsedBy(SceneObject& user) const override;
    virtual bool CanBuff(Ref<Buffable> buffable) const;

private:
    virtual void Buff(Buffable& buffable) = 0;
    virtual void Debuff(Buffable& buffable) = 0;
    /// Whether that newer buff ends this one.
    virtual bool IsReplacedBy(BuffPickup& other) const = 0;

    void Use(SceneObject& user) override;
    void OnDestroy() override;
    /// On the gameplay manager, which outlives the pickup.
    Routine RunBuff(Ref<BuffPickup> self, Ref<Buffable> buffable);
    void AddBuff(Buffable& buffable);
    void GiveWayTo(BuffPickup& other);
    void RemoveBuff();

    Ref<Buffable> _buffed;
    Ref<SceneObject> _buffEffect;
    float _expiryTime = 0;
};

/// Holds the buffs that its object has.
class Buffable : public Component {
public:
    bool Buffed = false;     ///< For the kinds of buff to use as they see fit.
    Ref<SceneObject> Model;  ///< Unset: the only child, or else this object.
    Event<BuffPickup&> OnBuffAdded, OnBuffRemoved;

    static void Describe(TypeBuilder<Buffable>& type);

    const std::vector<Ref<BuffPickup>>& Buffs() const { return _buffs; }
    const std::vector<Ref<BuffPickup>>& HudBuffs() const { return _hudBuffs; }
    bool Holds(const BuffPickup& buff) const;

    void RegisterBuff(BuffPickup& buff);
    void UnregisterBuff(BuffPickup& buff);

private:
    void OnEnable() override;

    std::vector<Ref<BuffPickup>> _buffs, _hudBuffs;
};

}

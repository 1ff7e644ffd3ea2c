/*
 * Gives a timed effect to whoever takes a pickup, and takes it back when the time is up, when a
 * newer buff replaces it or when the pickup is destroyed. The routine runs on the gameplay manager
 * because the pickup switches its own object off. Derived kinds supply the effect itself through
 * Buff and Debuff.
 */
#include "interaction/pickups/Buffs.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/render/Texture.h"

namespace Corvantis::Pickups {

using Pools::ObjectPool;

void BuffPickup::Describe(TypeBuilder<BuffPickup>& type) {
    type.Base<Pickup>()
        .Field("Color", &BuffPickup::Color)
        .Field("Icon", &BuffPickup::Icon)
        .Field("ShowInHud", &BuffPickup::ShowInHud)
        .Field("Duration", &BuffPickup::Duration)
        .Field("BuffEffectPrefab", &BuffPickup::BuffEffectPrefab)
        .Property("TimeLeft", &BuffPickup::TimeLeft);
}

bool BuffPickup::CanBeUsedBy(SceneObject& user) const {
    return Pickup::CanBeUsedBy(user) && CanBuff(user.GetComponent<Buffable>());
}

bool BuffPickup::CanBuff(Ref<Buffable> buffable) const {
    return buffable && !buffable->Holds(*this);
}

void BuffPickup::Use(SceneObject& user) {
    Gameplay::GameplayManager::Instance()->StartRoutine(RunBuff(this, user.GetComponent<Buffable>()));
}

void BuffPickup::OnDestroy() {
    // The routine outlives this pickup, but only the pickup knows how to take its buff back.
    if (_buffed) RemoveBuff();
}

Routine BuffPickup::RunBuff(Ref<BuffPickup> self, Ref<Buffable> buffable) {
    Host().SetActive(false);
    if (buffable) {
        AddBuff(*buffable);
        // Subscribed only after AddBuff, whose registration raises this very event; otherwise the
        // buff would be asked whether it replaces itself.
        buffable->OnBuffAdded.Add(this, &BuffPickup::GiveWayTo);
    }
    co_await Seconds(Duration);
    // The pickup may have been destroyed during the wait, so none of its members may be touched
    // before this test.
    if (!self) co_return;
    if (buffable) buffable->OnBuffAdded.Remove(this);
    RemoveBuff();
    ObjectPool::Cleanup(Host());
}

void BuffPickup::AddBuff(Buffable& buffable) {
    // Registering comes first: it makes replaced buffs run their Debuff before Buff applies the
    // new effect, which they could otherwise undo.
    buffable.RegisterBuff(*this);
    _buffed = buffable;
    _expiryTime = Time::Now() + Duration;
    _buffEffect = ObjectPool::GetAt(BuffEffectPrefab, buffable.Model, true);
    if (_buffEffect) _buffEffect->SetLocalScale(Vector3(1));
    Buff(buffable);
}

void BuffPickup::GiveWayTo(BuffPickup& other) {
    if (Using() && IsReplacedBy(other)) RemoveBuff();
}

void BuffPickup::RemoveBuff() {
    StopUsing();
    ObjectPool::CleanupRef(_buffEffect);
    // After an early replacement the routine still gets here at its end, and then finds nothing
    // left to take back.
    if (_buffed) {
        _buffed->UnregisterBuff(*this);
        Debuff(*_buffed);
    }
    _buffed = nullptr;
}

void Buffable::Describe(TypeBuilder<Buffable>& type) {
    type.Field("Model", &Buffable::Model).Property("Buffed", &Buffable::Buffed);
}

bool Buffable::Holds(const BuffPickup& buff) const {
    return std::ranges::find(_buffs, &buff, &Ref<BuffPickup>::Get) != _buffs.end();
}

void Buffable::RegisterBuff(BuffPickup& buff) {
    if (Holds(buff)) return;
    _buffs.push_back(buff);
    if (buff.ShowInHud) _hudBuffs.push_back(buff);
    OnBuffAdded.Raise(buff);
}

void Buffable::UnregisterBuff(BuffPickup& buff) {
    // OnBuffRemoved is raised only for a buff that was really listed.
    if (!ListExtensions::RemoveReference(_buffs, buff)) return;
    ListExtensions::RemoveReference(_hudBuffs, buff);
    OnBuffRemoved.Raise(buff);
}

void Buffable::OnEnable() {
    if (!Model) Model = Host().ChildCount() == 1 ? Host().Child(0) : Host();
}

}

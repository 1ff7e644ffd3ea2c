/*
 * Turns toast keys into pooled pop-ups, shown one at a time. AddPlayerToast hands a key to the
 * round's player, and a player's Toasted event brings keys to UiPlayerToasts, where they wait in
 * _toasts. Its Update takes the oldest key once the cooldown has run out, and UiPlayerToast sets
 * the text, punches it and fades it.
 */
#include "ui/widgets/UiPlayerToasts.h"

#include "characters/players/Player.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayRound.h"
#include "gameflow/localization/Localizations.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/Punch.h"

namespace Corvantis {

void AddPlayerToast::Describe(TypeBuilder<AddPlayerToast>& type) {
    type.Field("Toast", &AddPlayerToast::Toast)
        .Field("ActivateOnEnable", &AddPlayerToast::ActivateOnEnable)
        .Field("ActivationDelay", &AddPlayerToast::ActivationDelay)
        .Operation("Activate", &AddPlayerToast::Activate);
}

void AddPlayerToast::OnEnable() {
    if (!ActivateOnEnable) return;
    if (ActivationDelay <= 0) return Activate();
    CallLater("Activate", ActivationDelay);
}

void AddPlayerToast::Activate() {
    // The player is looked up only now, after any delay; if there is none, the toast is lost.
    if (const Ref<Players::Player> player = Gameplay::GameplayRound::Player()) player->AddToast(Toast);
}

}

namespace Corvantis::Ui {

using Pools::ObjectPool;

void UiPlayerToast::Describe(TypeBuilder<UiPlayerToast>& type) {
    type.Field("Text", &UiPlayerToast::Text)
        .Field("ScaleDuration", &UiPlayerToast::ScaleDuration)
        .Field("FadeDuration", &UiPlayerToast::FadeDuration)
        .Field("FadeDelay", &UiPlayerToast::FadeDelay)
        .Field("FadeFrom", &UiPlayerToast::FadeFrom)
        .Field("FadeTo", &UiPlayerToast::FadeTo)
        .Field("FadeEaseType", &UiPlayerToast::FadeEaseType)
        .Operation("Configure", &UiPlayerToast::Configure);
}

void UiPlayerToast::Configure(std::string_view key) {
    Localization::Localizations::SetTextUpper(Text, key);
    Punch(Text->Host(), ScaleDuration);
    // The toast comes from a pool, so a fade from its last use may still be running and would
    // fight the alpha set next.
    Tweens::Kill(Text);
    Text->SetAlpha(FadeFrom);
    Tweens::Fade(*Text, FadeTo, FadeDuration).SetDelay(FadeDelay).SetEase(FadeEaseType);
}

void UiToastEffect::Describe(TypeBuilder<UiToastEffect>& type) {
    type.Field("Id", &UiToastEffect::Id)
        .Field("Prefab", &UiToastEffect::Prefab)
        .Field("Cooldown", &UiToastEffect::Cooldown);
}

void UiPlayerToasts::Describe(TypeBuilder<UiPlayerToasts>& type) {
    type.Field("AutoPopulatePlayer", &UiPlayerToasts::AutoPopulatePlayer)
        .Field("ToastCooldown", &UiPlayerToasts::ToastCooldown)
        .Field("ToastEffectPrefab", &UiPlayerToasts::ToastEffectPrefab)
        .Field("ToastEffects", &UiPlayerToasts::ToastEffects)
        .Operation("AddToast", &UiPlayerToasts::AddToast)
        .Property("CurrentToast", &UiPlayerToasts::_currentToast);
}

void UiPlayerToasts::OnEnable() {
    // Keys left waiting from before the last disabling are out of date by now.
    _toasts.clear();
    if (AutoPopulatePlayer) SetPlayer(Gameplay::GameplayRound::Player());
}

void UiPlayerToasts::SetPlayer(Ref<Players::Player> player) {
    if (player == _player) return;
    // The old player is let go first, so at most one player feeds the queue. OnDisable passes null
    // and gets no further than this and the assignment.
    if (_player) _player->Toasted.Remove(this);
    _player = player;
    if (_player) _player->Toasted.Add(this, [this](Players::Player&, std::string_view key) { AddToast(key); });
}

void UiPlayerToasts::AddToast(std::string_view key) {
    // Compares with the toast on show as well as those waiting, so a key raised many times in a
    // row appears once.
    if (key != _currentToast && std::ranges::count(_toasts, key) == 0) _toasts.emplace_back(key);
}

void UiPlayerToasts::Update() {
    if (Time::Now() < _nextToastTime) return;
    // The last toast has had its time; from here on its key may be queued again.
    _currentToast.clear();
    if (_toasts.empty()) return;
    _currentToast = std::move(_toasts.front());
    _toasts.erase(_toasts.begin());

    const Ref<UiPlayerToast> toast = ObjectPool::GetUiComponentAt(ToastEffectPrefab, Host());
    // The key is already off the queue, so it is dropped. No cooldown starts, and the next key
    // gets its turn at the next update.
    if (!toast) return;
    // Undoes whatever scale the pooled object was left with or took from its new parent.
    toast->Host().SetLocalScale(Vector3(1));
    toast->Configure(_currentToast);

    float cooldown = ToastCooldown;
    if (const auto extra = std::ranges::find(ToastEffects, _currentToast, &UiToastEffect::Id);
        extra != ToastEffects.end()) {
        ObjectPool::GetAt(extra->Prefab, Host(), /*reparent*/ false);
        // An effect can lengthen the wait but not shorten it: with a ToastCooldown of 2, an
        // effect's 3 gives 3, and its 1 still gives 2.
        cooldown = std::max(cooldown, extra->Cooldown);
    }
    _nextToastTime = Time::Now() + cooldown;
}

}

/*
 * Keeps a panel in step with one creature at a time. SetQuorvel ties it to the creature's damage
 * and teleport events: hits then shake the icon, teleports move and scale the anchor, and the
 * colours, icon and name are read afresh every frame. Death or disabling lets the creature go, and
 * the panel stays empty until SetQuorvel is called again.
 */
#include "ui/hud/QuorvelHudModel.h"

#include "characters/quorvel/QuorvelManager.h"
#include "gameflow/localization/Localizations.h"
#include "interaction/damage/Damageable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/overlays/UiHealthBar.h"

namespace Corvantis::Ui {
namespace {

constexpr float ActivationDuration = 0.25f;
constexpr float ReactionDuration = 0.5f;
constexpr Vector3 BelowTheScreen{0, -512, 0};

}

void QuorvelHudModel::Describe(TypeBuilder<QuorvelHudModel>& type) {
    type.Field("Name", &QuorvelHudModel::Name)
        .Field("Icon", &QuorvelHudModel::Icon)
        .Field("Frame", &QuorvelHudModel::Frame)
        .Field("HealthBar", &QuorvelHudModel::HealthBar)
        .Field("Anchor", &QuorvelHudModel::Anchor)
        .Field("ContentGroup", &QuorvelHudModel::ContentGroup)
        .Field("ActiveScale", &QuorvelHudModel::ActiveScale)
        .Field("InactiveScale", &QuorvelHudModel::InactiveScale)
        .Field("ActiveAnchorLocation", &QuorvelHudModel::ActiveAnchorLocation)
        .Field("InactiveAnchorLocation", &QuorvelHudModel::InactiveAnchorLocation)
        .Field("InactiveContentAlpha", &QuorvelHudModel::InactiveContentAlpha)
        .Property("Quorvel", &QuorvelHudModel::Quorvel)
        .Operation("TrySelect", &QuorvelHudModel::TrySelect);
}

// Parks the panel below the screen so that UpdateActivation slides it in from there. Without a
// creature both updates return at once, and it stays parked until Bind moves it.
void QuorvelHudModel::OnEnable() {
    Tweens::Kill(Anchor);
    Anchor->SetLocalPosition(BelowTheScreen);
    UpdateLook();
    UpdateActivation();
}

// Setting the same creature again does nothing, so running tweens are not restarted. Unbind reads
// _quorvel and has to run before the new one is stored.
void QuorvelHudModel::SetQuorvel(Ref<Creatures::Quorvel> quorvel) {
    if (quorvel == _quorvel) return;
    if (_quorvel) Unbind();
    _quorvel = quorvel;
    if (_quorvel) Bind();
}

void QuorvelHudModel::Bind() {
    Icon->Host().SetLocalPosition({});
    Icon->Host().SetLocalScale(Vector3(1));
    Tweens::Kill(Icon->Host());
    Tweens::Kill(Name);

    const Ref<Damage::Damageable> damageable = _quorvel->Damageable;
    damageable->OnDamaged.Add(this, &QuorvelHudModel::OnDamaged);
    damageable->OnDestroyed.Add(this, &QuorvelHudModel::OnDestroyed);
    _quorvel->OnTeleportIn.Add(this, &QuorvelHudModel::UpdateActivation);
    _quorvel->OnTeleportOut.Add(this, &QuorvelHudModel::UpdateActivation);
    if (HealthBar) HealthBar->SetDamageable(damageable);

    UpdateLook();
    UpdateActivation();
}

void QuorvelHudModel::Unbind() {
    const Ref<Damage::Damageable> damageable = _quorvel->Damageable;
    damageable->OnDamaged.Remove(this);
    damageable->OnDestroyed.Remove(this);
    _quorvel->OnTeleportIn.Remove(this);
    _quorvel->OnTeleportOut.Remove(this);
    if (HealthBar) HealthBar->SetDamageable(nullptr);
}

void QuorvelHudModel::TrySelect() {
    if (_quorvel) Creatures::QuorvelManager::Instance()->TrySelect(_quorvel);
}

// Update calls this every frame, since no event bound here tells of a change of possession. The
// text is set only when the name has changed.
void QuorvelHudModel::UpdateLook() {
    if (!_quorvel) return;
    const bool isPossessed = _quorvel->HasPlayer();
    if (Frame) Frame->Color = _quorvel->UiColor.WithAlpha(isPossessed ? 1 : 0.25f);

    Icon->Host().SetActive(true);
    Icon->Sprite = _quorvel->UiIcon;
    Icon->Color = isPossessed ? Color::White : Color::Grey;

    if (Name && _name != _quorvel->Name) {
        _name = _quorvel->Name;
        Name->Host().SetActive(true);
        Localization::Localizations::SetTextUpper(Name, _name);
    }
}

void QuorvelHudModel::UpdateActivation() {
    if (!_quorvel) return;
    const bool isActive = _quorvel->Activated();
    // Without this, a quick teleport out and in would leave two tweens pulling the anchor to
    // different places.
    Tweens::Kill(Anchor);
    Tweens::Scale(*Anchor, Vector3(isActive ? ActiveScale : InactiveScale), ActivationDuration).SetEase(Ease::OutBack);
    Tweens::LocalMove(*Anchor, isActive ? ActiveAnchorLocation : InactiveAnchorLocation, ActivationDuration);
    Tweens::Kill(ContentGroup);
    Tweens::Fade(*ContentGroup, isActive ? 1 : InactiveContentAlpha, ActivationDuration);
}

void QuorvelHudModel::OnDamaged(Damage::Damageable& damageable, Ref<Damage::Damager>, float amount) {
    // A hit for 25 out of 100 gives a strength of 7.5, a quarter of the way from 5 to 15.
    const float strength = Lerp(5, 15, amount / damageable.MaxHealth);
    Tweens::Kill(Icon->Host());
    // A shake that is cut short can leave the icon off its place, and repeated hits would make it
    // drift.
    Icon->Host().SetLocalPosition({});
    Tweens::ShakePosition(Icon->Host(), ReactionDuration, Vector3(strength));
}

void QuorvelHudModel::OnDestroyed() {
    UpdateLook();
    // Without a creature UpdateLook returns early. Otherwise it would set the icon's colour again
    // on the next frame and spoil the recolouring below.
    SetQuorvel(nullptr);
    Tweens::Kill(ContentGroup);
    Tweens::Fade(*ContentGroup, 0, ReactionDuration);
    Tweens::Kill(Icon);
    Tweens::Recolor(*Icon, Color::Grey.WithAlpha(0.5f), ReactionDuration);
}

}

#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class CanvasGroup;
class Image;
class Label;
}

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Damage {
class Damageable;
class Damager;
}

namespace Corvantis::Ui {

namespace Overlays {
class UiHealthBar;
}

/// A creature's panel. It rises while its creature is out, shakes when it is hurt, and empties when it dies.
class QuorvelHudModel : public Component {
public:
    Ref<Label> Name;  ///< Optional, as are Frame and HealthBar.
    Ref<Image> Icon;
    Ref<Image> Frame;
    Ref<Overlays::UiHealthBar> HealthBar;
    Ref<SceneObject> Anchor;  ///< What is scaled and moved.
    Ref<CanvasGroup> ContentGroup;
    float ActiveScale = 1;
    float InactiveScale = 0.8f;
    Vector3 ActiveAnchorLocation;
    Vector3 InactiveAnchorLocation{0, -20, 0};
    float InactiveContentAlpha = 0.75f;

    static void Describe(TypeBuilder<QuorvelHudModel>& type);

    Ref<Creatures::Quorvel> Quorvel() const { return _quorvel; }
    void SetQuorvel(Ref<Creatures::Quorvel> quorvel);

    /// Asks for its creature; the creature manager decides.
    void TrySelect();

private:
    void OnEnable() override;
    void OnDisable() override { SetQuorvel(nullptr); }
    void Update() override { UpdateLook(); }

    void Bind();
    void Unbind();
    void UpdateLook();
    void UpdateActivation();
    void OnDamaged(Damage::Damageable& damageable, Ref<Damage::Damager> damager, float amount);
    void OnDestroyed();

    Ref<Creatures::Quorvel> _quorvel;
    std::string _name;
};

}

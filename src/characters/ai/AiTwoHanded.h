#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Ai {

class AiCharacter;
class AiController;

/// Holds a two-handed prop in a machine's hands: at the right, and pointing to the left.
class AiTwoHanded : public Component {
public:
    Ref<AiController> Controller;          ///< Unset: in the parents.
    Ref<AiCharacter> Character;            ///< Unset: in the parents.
    Ref<SceneObject> Transform;            ///< The prop. Unset: this object.
    Ref<SceneObject> RightHand, LeftHand;  ///< Unset: the character's.
    bool UseRotationOffset = false;
    Vector3 RotationOffset;  ///< Euler degrees, applied last.

    static void Describe(TypeBuilder<AiTwoHanded>& type);

    /// Places the prop at once, as each late frame does.
    void Apply();

private:
    void OnEnable() override { Populate(); }
    void LateUpdate() override { Apply(); }
    void Populate();
};

}

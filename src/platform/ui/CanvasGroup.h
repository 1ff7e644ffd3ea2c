#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Fades or locks everything on and below its object.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< Off: controls ignore all input, but still catch the pointer.
    bool BlocksPointer = true;  ///< Off: the pointer passes through to what lies behind.

    static void Describe(TypeBuilder<CanvasGroup>& type);
};

}

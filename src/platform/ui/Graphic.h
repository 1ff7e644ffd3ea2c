#pragma once

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace Corvantis {

class UiPainter;

/// Something drawn in its object's rectangle, over its parents and its earlier siblings. An object has at most one.
class Graphic : public Component {
public:
    Corvantis::Color Color = Corvantis::Color::White;
    bool Additive = false;       ///< Adds its light to what is behind it, so that black is invisible.
    bool BlocksPointer = false;  ///< Catches the pointer although it is no control, as a dialog's backdrop must.

    static void Describe(TypeBuilder<Graphic>& type);

    void SetAlpha(float alpha) { Color.a = alpha; }

    /// Multiplies the colour. It is how a control shows its state without disturbing the colour itself.
    Corvantis::Color Tint() const { return _tint; }
    void SetTint(Corvantis::Color tint) { _tint = tint; }

    virtual void Paint(UiPainter& painter, const Rect& rect) = 0;

private:
    void Awake() override;

    Corvantis::Color _tint = Corvantis::Color::White;
};

}

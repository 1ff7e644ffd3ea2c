#pragma once

#include "platform/input/InputDevices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Corvantis::Touches {

/// Shows where one finger is: a marker in the colour of the touch's phase, labelled with its screen position.
class TouchVisualization : public Component {
public:
    int32_t FingerId = 0;
    Ref<Corvantis::Image> Image;  ///< Unset: the one on this object.
    Ref<Corvantis::Label> Label;  ///< Unset: the first on this object or below it.
    bool OnlyOnBegan = false;
    Corvantis::Color BeganColor = Corvantis::Color::White;
    Corvantis::Color EndedColor = Corvantis::Color::Red;
    Corvantis::Color CancelledColor{0.5f, 0, 1};
    Corvantis::Color Color;            ///< While it moves. The first frame replaces it by the image's colour.
    Corvantis::Color StationaryColor;  ///< The first frame replaces it by magenta.

    static void Describe(TypeBuilder<TouchVisualization>& type);

    bool HasCurrentTouch() const;
    /// Throws when there is none.
    FingerTouch GetCurrentTouch() const;

private:
    void Start() override;
    void Update() override;

    void SetShowing(bool isShowing);
    Corvantis::Color ColorFor(TouchPhase phase) const;
};

}

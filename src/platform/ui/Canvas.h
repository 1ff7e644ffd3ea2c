#pragma once

#include "platform/ui/RectTransform.h"

namespace Corvantis {

class LinearLayout;

enum class CanvasSpace {
    Screen,  ///< Covers the screen, over everything else. World positions on it are screen pixels.
    World    ///< A rectangle in the scene, seen and pointed at through the main camera.
};

/// The root of a tree of interface elements. One within another only changes when its part of the tree is drawn.
class Canvas : public Component {
public:
    CanvasSpace Space = CanvasSpace::Screen;
    int32_t SortingOrder = 0;           ///< A higher one is drawn later, and catches the pointer first.
    Vector2 ReferenceSize{1920, 1080};  ///< On any screen the canvas is this many units large, and more one way.
    bool FaceCamera = false;            ///< For a canvas in the world.

    static void Describe(TypeBuilder<Canvas>& type);

    bool IsRoot() const { return &Root() == this; }
    bool IsInWorld() const { return Root().Space == CanvasSpace::World; }
    /// Screen pixels for each unit; 1 in the world.
    float ScaleFactor() const;
    /// None on the screen.
    Ref<Camera> EventCamera() const;

    /// Places every active rectangle below it. This happens once a frame, after the late updates.
    void LayOut();

private:
    friend class RectTransform;

    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Root() const;
    void PlaceRoot(RectTransform& rect) const;
    /// The line is the object's own, if it has one.
    static void LayOutChildren(SceneObject& object, LinearLayout* line, const Rect& area);
};

}

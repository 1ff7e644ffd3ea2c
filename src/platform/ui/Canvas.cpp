/*
 * Registers canvases while they are enabled and places the rectangles below them. LayOut walks
 * down from the canvas's object, fitting each rectangle into the area of the nearest one above.
 * Whether a canvas is in the world, and its scale, depend on the outermost canvas, which Root
 * finds.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/internal/Canvases.h"
#include "platform/ui/internal/WorldCanvasRenderer.h"
#include "platform/window/Screen.h"

namespace Corvantis {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("Space", &Canvas::Space)
        .Field("SortingOrder", &Canvas::SortingOrder)
        .Field("ReferenceSize", &Canvas::ReferenceSize)
        .Field("FaceCamera", &Canvas::FaceCamera);
}

void Canvas::OnEnable() {
    RectTransform::Of(Host()).Refresh();
    Service<Canvases>().Add(*this);
    if (!IsInWorld()) return;
    // Takes back the renderer that an earlier OnDisable switched off, and adds one only if there
    // is none.
    const auto renderer = GetComponent<WorldCanvasRenderer>();
    (renderer ? *renderer : Host().AddComponent<WorldCanvasRenderer>()).SetEnabled(true);
}

void Canvas::OnDisable() {
    Service<Canvases>().Remove(*this);
    if (const auto renderer = GetComponent<WorldCanvasRenderer>()) renderer->SetEnabled(false);
}

// Starts at the parent to look past itself, and counts inactive canvases, so switching an outer
// one off does not change the root.
const Canvas& Canvas::Root() const {
    const auto parent = Host().Parent();
    const auto outer = parent ? parent->GetComponentInParent<Canvas>(Search::IncludeInactive) : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    if (IsInWorld()) return 1;
    // A 2560 by 1080 screen with the default reference gives 1.33 and 1; the smaller wins, so the
    // canvas is 2560 by 1080 units. The lower bound of 1 prevents a division by zero.
    const Vector2 scales = Vector2(Screen::Size()) / glm::max(Root().ReferenceSize, 1.0f);
    return std::min(scales.x, scales.y);
}

Ref<Camera> Canvas::EventCamera() const {
    return IsInWorld() ? Camera::Main() : nullptr;
}

void Canvas::PlaceRoot(RectTransform& rect) const {
    if (Space == CanvasSpace::World) {
        // Puts the pivot at the origin: a size of 4 by 2 with a central pivot starts at (-2, -1).
        rect._rect = {-rect._sizeDelta * rect.Pivot(), rect._sizeDelta};
        return;
    }
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
    const float scale = ScaleFactor();
    // Once scaled and moved to the middle below, its corners fall on pixel 0 and on the screen
    // size.
    rect._rect = Rect::FromMinMax(-middle / scale, middle / scale);
    if (Host().LocalScale() != Vector3(scale)) Host().SetLocalScale(Vector3(scale));
    if (Host().Position() != Vector3(middle, 0)) Host().SetPosition({middle, 0});
    // One below a creature, whose body keeps the turn that it came out of a portal with, must not mirror the screen.
    if (Host().Rotation() != Quaternion()) Host().SetRotation(Quaternion());
}

void Canvas::LayOut() {
    // On the screen there is no event camera, so FaceCamera has no effect there.
    if (const auto camera = FaceCamera ? EventCamera() : nullptr) Host().SetRotation(camera->Host().Rotation());
    LayOutChildren(Host(), GetComponent<LinearLayout>().Get(), RectTransform::Of(Host()).LocalRect());
}

void Canvas::LayOutChildren(SceneObject& object, LinearLayout* line, const Rect& area) {
    if (line && line->IsEnabled()) line->Arrange();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // Skips the whole subtree. An active child without a rectangle passes its parent's area on
        // instead.
        if (!child.ActiveSelf()) continue;
        const auto [rect, childLine] = child.FirstComponents<RectTransform, LinearLayout>();
        if (rect) rect->PlaceIn(area);
        LayOutChildren(child, childLine, rect ? rect->_rect : area);
    }
}

}

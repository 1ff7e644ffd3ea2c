/*
 * Rebuilds what the interface draws in the Layout stage: Update sorts the canvases, lays out the
 * roots, then walks each canvas's tree and paints its visible graphics. A canvas with a
 * WorldCanvasRenderer fills that renderer's painter; the others share the screen painter, which
 * Draw submits to the overlay. ForEachElement uses the same walk, so its callers meet elements in
 * the order in which they are painted.
 */
#include "platform/ui/internal/Canvases.h"

#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/internal/WorldCanvasRenderer.h"

namespace Corvantis {
namespace {

/// What the interface asks of each object every frame.
struct ElementParts {
    Canvas* Inner = nullptr;
    CanvasGroup* Group = nullptr;
    RectTransform* Place = nullptr;
    Graphic* Picture = nullptr;

    explicit ElementParts(const SceneObject& object) {
        std::tie(Inner, Group, Place, Picture) = object.FirstComponents<Canvas, CanvasGroup, RectTransform, Graphic>();
    }
};

// Alphas multiply on the way down, so a group at 0.5 inside another at 0.5 gives 0.25. One group
// that lets the pointer through does so for everything below it. A disabled group changes nothing.
struct GroupEffect {
    float Alpha = 1;
    bool BlocksPointer = true;

    GroupEffect Within(const CanvasGroup* group) const {
        if (!group || !group->IsEnabled()) return *this;
        return {Alpha * Clamp01(group->Alpha), BlocksPointer && group->BlocksPointer};
    }
};

// Climbs to the root first and applies the groups on the way back down. The object's own group is
// left out, because VisitTree applies it. This is how a nested canvas, visited on its own, still
// gets the groups around it.
GroupEffect EffectAbove(const SceneObject& object) {
    const auto parent = object.Parent();
    return parent ? EffectAbove(*parent).Within(parent->GetComponent<CanvasGroup>().Get()) : GroupEffect();
}

/// Leaves out the canvases within it, which have their own turn.
void VisitTree(SceneObject& object, const ElementParts& parts, GroupEffect effect, Canvases::Visitor visit) {
    effect = effect.Within(parts.Group);
    if (parts.Place) visit({object, parts.Place->LaidOutRect(), effect.Alpha, effect.BlocksPointer, parts.Picture});
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        if (const ElementParts childParts(child); !childParts.Inner) VisitTree(child, childParts, effect, visit);
    }
}

void VisitTree(SceneObject& object, Canvases::Visitor visit) {
    VisitTree(object, ElementParts(object), EffectAbove(object), visit);
}

void Paint(Canvas& canvas, UiPainter& painter, const Matrix4& worldToMesh) {
    VisitTree(canvas.Host(), [&](const CanvasElement& element) {
        // Skips only this element's picture. The walk goes on to its children, which may have
        // enabled graphics of their own.
        Graphic* const graphic = element.Alpha > 0 ? element.Picture : nullptr;
        if (!graphic || !graphic->IsEnabled() || graphic->Color.a <= 0) return;
        painter.BeginGraphic(*graphic, worldToMesh * element.Object.LocalToWorld(), element.Alpha);
        graphic->Paint(painter, element.Area);
    });
}

}

Canvases::Canvases() {
    Service<EventSystem>();
    Engine::Attach(Stage::Layout, [this] { Update(); });
    Graphics::DrawingOverlay().Add(this, &Canvases::Draw);
}

void Canvases::ForEachElement(Visitor visit) const {
    for (const auto& canvas : _canvases) VisitTree(canvas->Host(), visit);
}

/// By insertion, which keeps equals in their order without allocating.
void Canvases::Sort() {
    // False sorts before true, so canvases in the world come first, each kind by rising
    // SortingOrder: world 5, screen 0, world 1 become world 1, world 5, screen 0.
    const auto rank = [](const Ref<Canvas>& canvas) { return std::pair(!canvas->IsInWorld(), canvas->SortingOrder); };
    for (auto next = _canvases.begin(); next != _canvases.end(); ++next) {
        std::rotate(std::ranges::upper_bound(_canvases.begin(), next, rank(*next), {}, rank), next, next + 1);
    }
}

void Canvases::Update() {
    Sort();
    // Layout comes before all painting, since the walk reads the rectangles that were last laid
    // out.
    for (const auto& canvas : _canvases) {
        if (canvas->IsRoot()) canvas->LayOut();
    }

    _screenPainter.Clear();
    for (const auto& canvas : _canvases) {
        if (const auto renderer = canvas->GetComponent<WorldCanvasRenderer>()) {
            renderer->SortingOrder = canvas->SortingOrder;
            renderer->Painter.Clear();
            const Matrix4 worldToCanvas = glm::inverse(canvas->Host().LocalToWorld());
            // A canvas scaled to zero has no inverse, and the division by a zero determinant
            // leaves the first column not finite. Nothing is painted then, but Finish still runs,
            // so the mesh becomes empty rather than keeping the last frame.
            if (IsFinite(worldToCanvas[0])) Paint(*canvas, renderer->Painter, worldToCanvas);
            renderer->Painter.Finish();
        } else {
            Paint(*canvas, _screenPainter, Matrix4(1));
        }
    }
    _screenPainter.Finish(false);
}

void Canvases::Draw(DrawList& list) {
    _screenPainter.Submit(list, Matrix4(1));
}

}

#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/internal/UiPainter.h"

namespace Corvantis {

/// An active object with a rectangle, and what the canvas groups above it make of it.
struct CanvasElement {
    SceneObject& Object;
    Rect Area;  ///< As last laid out.
    float Alpha = 1;
    bool BlocksPointer = true;
    Graphic* Picture = nullptr;  ///< The object's first, whether enabled or not.
};

/// Lays out the enabled canvases every frame, and draws all those on the screen from one mesh.
class Canvases : public Object {
public:
    using Visitor = FunctionRef<void(const CanvasElement&)>;

    Canvases();

    void Add(Canvas& canvas) { _canvases.push_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, Ref(canvas)); }

    /// In drawing order, so the world's come first.
    void ForEachElement(Visitor visit) const;

private:
    void Update();
    void Sort();
    void Draw(DrawList& list);

    std::vector<Ref<Canvas>> _canvases;
    UiPainter _screenPainter;
};

}

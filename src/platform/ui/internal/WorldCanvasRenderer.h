#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/internal/UiPainter.h"

namespace Corvantis {

/// Shows a canvas to the cameras. A canvas in the world adds one to its own object.
class WorldCanvasRenderer : public Renderer {
public:
    UiPainter Painter;  ///< In the object's own space.

private:
    Bounds LocalBounds() const override { return Painter.MeshBounds(); }
    void Submit(DrawList& list, const Camera&) override { Painter.Submit(list, Host().LocalToWorld()); }
};

}

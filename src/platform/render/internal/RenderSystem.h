#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/internal/Painter.h"

#include <memory>

namespace Corvantis {

/// Draws each frame: the cameras with target textures, those on the screen, then the overlay. After that it tells the
/// renderers whose visibility has changed.
class RenderSystem {
public:
    Corvantis::Painter Painter;
    Event<DrawList&> DrawingOverlay;
    Ref<SceneLighting> Lighting;
    bool DrawsScreen = true;

    RenderSystem();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { _cameras.push_back(camera); }
    void Remove(Camera& camera) { std::erase(_cameras, Ref(camera)); }
    Ref<Camera> MainCamera() const;

    void RenderByHand(Camera& camera);
    void DrawScreenAgain();
    void DrawInCurrentView(const Drawable& drawable);

private:
    enum class Visibility { Note, Ignore };

    void RenderFrame();
    void OrderCameras();
    void DrawScreen(bool isShown, Visibility visibility);
    RenderTexture* SceneTarget();
    void Render(Camera& camera, View view, Visibility visibility);
    void Gather(const Camera& camera, const Frustum& frustum, Visibility visibility);
    void AddSky();
    void AnnounceVisibility();

    std::vector<Renderer*> _renderers;
    std::vector<Ref<Camera>> _cameras, _orderedCameras;
    std::vector<Ref<Renderer>> _seen, _seenBefore;
    DrawList _list;
    std::optional<View> _currentView;  ///< While a camera's OnPostRender runs.
    /// Stands in for the screen at another size, or with smoothed edges, while the quality asks for that.
    std::unique_ptr<RenderTexture> _scene;
    Mesh _skyDome;
    std::optional<Ref<Material>> _skyMaterial;
};

}

/*
 * Draws a frame when the engine reaches its render stage. The cameras are put in order of depth,
 * those with a target texture are rendered first, and then the screen's cameras and the overlay.
 * For each camera, Render sets the global shader values, lets Gather collect what the camera can
 * see, sorts that, and clears and draws. All passes share one draw list, so each empties it before
 * filling it. Renderers seen on the way are noted, and AnnounceVisibility compares them with the
 * last frame's at the end.
 */
#include "platform/render/internal/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/GraphicsQuality.h"
#include "platform/scene/Engine.h"
#include "platform/window/Screen.h"

namespace Corvantis {
namespace {

/// The upper half of a unit sphere, with its rings closest at the horizon, where the colour changes fastest.
void BuildDome(Mesh& dome) {
    constexpr int32_t Rings = 8, Sectors = 16;
    const auto corner = [](float ring, float sector) {
        // Squaring sets the spacing: ring 1 lies about 1.4 degrees above the horizon, ring 4 at
        // 22.5 and ring 8 at 90. There all sectors meet, so the quads of the last row narrow to
        // triangles.
        const float pitch = -90 * (ring * ring) / (Rings * Rings);
        return Vertex{FromEuler(pitch, 360 * sector / Sectors, 0) * Direction::Forward};
    };
    for (float ring = 0; ring < Rings; ++ring) {
        for (float sector = 0; sector < Sectors; ++sector) {
            dome.AddQuad(corner(ring, sector), corner(ring + 1, sector), corner(ring + 1, sector + 1),
                         corner(ring, sector + 1));
        }
    }
    dome.Apply();
}

}

RenderSystem::RenderSystem() {
    BuildDome(_skyDome);
    Engine::Attach(Stage::Render, [this] { RenderFrame(); });
}

void RenderSystem::Add(Renderer& renderer) {
    renderer._listSlot = static_cast<uint32_t>(_renderers.size());
    _renderers.push_back(&renderer);
}

// The last renderer takes the freed slot, so removal needs no search but does not keep the order.
// With four renderers, removing slot 1 moves the one in slot 3 there. If the renderer is itself
// the last, both assignments change nothing. It must have been added, or its slot means nothing.
void RenderSystem::Remove(Renderer& renderer) {
    _renderers.back()->_listSlot = renderer._listSlot;
    _renderers[renderer._listSlot] = _renderers.back();
    _renderers.pop_back();
}

Ref<Camera> RenderSystem::MainCamera() const {
    Ref<Camera> first;
    for (const Ref<Camera> camera : _cameras) {
        // The strict comparison lets the camera added first win among equal depths. Without a
        // camera for the screen the result is empty.
        if (!camera->TargetTexture && (!first || camera->Depth < first->Depth)) first = camera;
    }
    return first;
}

void RenderSystem::RenderFrame() {
    OrderCameras();
    // The ordered list is separate from the registered cameras, so a hook that adds or removes a
    // camera does not disturb this loop.
    for (const Ref<Camera> camera : _orderedCameras) {
        if (camera && camera->TargetTexture) Render(*camera, {camera->TargetTexture.Get()}, Visibility::Note);
    }
    DrawScreen(DrawsScreen && Painter.IsConnected(), Visibility::Note);
    AnnounceVisibility();
}

void RenderSystem::RenderByHand(Camera& camera) {
    // The camera must have a target texture, as it is dereferenced unchecked. Ignoring visibility
    // keeps this extra picture from making renderers count as seen.
    Render(camera, {&*camera.TargetTexture}, Visibility::Ignore);
}

void RenderSystem::DrawScreenAgain() {
    // Cameras may have come or gone since the frame was drawn. Unlike the frame itself, this pays
    // no heed to DrawsScreen.
    OrderCameras();
    DrawScreen(Painter.IsConnected(), Visibility::Ignore);
}

void RenderSystem::OrderCameras() {
    _orderedCameras.clear();
    for (const Ref<Camera> camera : _cameras) {
        const auto depth = [](Ref<Camera> other) { return other->Depth; };
        // The upper bound puts a camera behind those of equal depth, so ties keep the order of
        // adding: A at 0, B at -1 and C at 0 become B, A, C.
        _orderedCameras.insert(std::ranges::upper_bound(_orderedCameras, camera->Depth, {}, depth), camera);
    }
}

void RenderSystem::DrawScreen(bool isShown, Visibility visibility) {
    const Vector2 size = Screen::Size();
    // One unit is one pixel, with the origin at the lower left, and depth runs from -1000 to 1000.
    const View screen{nullptr, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f), isShown};

    if (MainCamera()) {
        const View scene{.Target = SceneTarget(), .IsShown = isShown};
        for (const Ref<Camera> camera : _orderedCameras) {
            if (camera && !camera->TargetTexture) Render(*camera, scene, visibility);
        }
        // The copy comes before the overlay, which is thus drawn at the screen's full size
        // whatever the scale of the scene.
        if (scene.Target) Painter.Copy(*scene.Target, screen);
    } else {
        Painter.Clear(screen, Color::Black);
    }

    _list.Clear();
    Guarded(nullptr, [this] { DrawingOverlay.Raise(_list); });
    Painter.Draw(screen, _list);
}

RenderTexture* RenderSystem::SceneTarget() {
    const QualityPreset& preset = Service<GraphicsQuality>().Preset();
    const Vector2 screen = Screen::Size();
    // The height limit can lower the scale further: a scale of 1 with a limit of 1080 gives 0.5 on
    // a screen 2160 high.
    const float scale = std::min(preset.SceneScale, preset.MaxSceneHeight / screen.y);
    const int32_t samples = Painter.SamplesFor(preset.Samples);
    if (scale == 1 && samples == 1) {
        _scene.reset();  // The quality starts at the top, and its samples would take tens of megabytes.
        return nullptr;
    }
    if (!_scene) _scene = std::make_unique<RenderTexture>();
    _scene->Resize({RoundToInt(screen.x * scale), RoundToInt(screen.y * scale)}, samples);
    return _scene.get();
}

void RenderSystem::Render(Camera& camera, View view, Visibility visibility) {
    // This comes before the list and the globals are filled and the matrix is read, so the hook
    // can still move the camera, or render another by hand, which uses the same list and globals.
    camera.Host().Send(Hook::OnPreRender, [](Component& component) { component.OnPreRender(); });

    const Atmosphere atmosphere = Lighting && Lighting->IsActiveAndEnabled() ? Atmosphere(*Lighting) : Atmosphere();
    atmosphere.Publish(Painter.Globals, !camera.Orthographic);
    Painter.Globals.SetVector("_CameraPosition", {camera.Host().Position(), 1});
    Painter.Globals.SetVector("_Time", {Time::Now(), Time::RealNow(), 0, 0});
    view.ViewProjection = camera.ViewProjection();

    _list.Clear();
    std::optional<Color> background;
    if (camera.Background == CameraBackground::Color) background = camera.BackgroundColor;
    if (camera.Background == CameraBackground::Sky) {
        // The haze is all that an orthographic camera gets, since the dome is not added for it.
        background = atmosphere.HazeColor.WithAlpha(1);
        if (!camera.Orthographic) AddSky();
    }
    Gather(camera, Frustum::FromMatrix(view.ViewProjection), visibility);
    _list.Sort();
    Painter.Clear(view, background);
    Painter.Draw(view, _list);

    // The previous view is put back afterwards, because the hook may render another camera by
    // hand, which sets a view of its own.
    const std::optional<View> outer = std::exchange(_currentView, view);
    camera.Host().Send(Hook::OnPostRender, [](Component& component) { component.OnPostRender(); });
    _currentView = outer;
}

void RenderSystem::AddSky() {
    // The optional records that the search was made, so a missing material is not looked for again
    // with each camera.
    if (!_skyMaterial) _skyMaterial = Assets::Find<Material>("Materials/Sky");
    if (*_skyMaterial) _list.Add({&_skyDome, _skyDome.Submesh(0), _skyMaterial->Get()});
}

void RenderSystem::Gather(const Camera& camera, const Frustum& frustum, Visibility visibility) {
    const Vector3 eye = camera.Host().Position(), forward = camera.Host().Forward();
    const float smallest = camera.Orthographic ? 0 : Service<GraphicsQuality>().Preset().SmallestDetail;
    for (Renderer* renderer : _renderers) {
        if ((renderer->_layer & camera.CullingMask).Bits == 0) continue;
        const Bounds& bounds = renderer->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        // Noted before the test for size, so a renderer too small to draw still counts as visible.
        // The flag keeps it from being listed twice when two cameras see it.
        if (visibility == Visibility::Note && !std::exchange(renderer->_isSeen, true)) _seen.push_back(renderer);

        const float distance = std::max(0.0f, Dot(bounds.Center - eye, forward));
        // With a smallest detail of 0.01, a renderer 50 units ahead is left out if its extents are
        // shorter than 0.5. A centre behind the eye has distance 0, so it passes.
        if (smallest > 0 && Length(bounds.Extents) < smallest * distance) continue;
        _list.SetRank({renderer->SortingLayer, renderer->SortingOrder, distance});
        Guarded(renderer, [&] { renderer->Submit(_list, camera); });
    }
}

void RenderSystem::DrawInCurrentView(const Drawable& drawable) {
    if (!_currentView) throw std::logic_error("Graphics::DrawNow is only for OnPostRender.");
    Painter.Draw(*_currentView, drawable);
}

void RenderSystem::AnnounceVisibility() {
    // This loop must come first, as it relies on the flags that the next one resets for the coming
    // frame. A renderer seen last time whose flag is not set has left the view.
    for (const Ref<Renderer> renderer : _seenBefore) {
        if (renderer && !renderer->_isSeen) renderer->SetVisible(false);
    }
    for (const Ref<Renderer> renderer : _seen) {
        if (renderer && std::exchange(renderer->_isSeen, false)) renderer->SetVisible(true);
    }
    std::swap(_seen, _seenBefore);
    _seen.clear();
}

}

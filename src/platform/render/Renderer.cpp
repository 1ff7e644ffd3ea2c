/*
 * Ties components to the render system: enabling a renderer adds it, disabling removes it, and in
 * between it gives its world bounds and submits drawables. World bounds are cached until the
 * object moves or its local bounds change. `MeshRenderer` pairs each material slot with a range of
 * its mesh, and `DrawableFor` adds the property blocks.
 */
#include "platform/render/Renderer.h"

#include "platform/render/GraphicsQuality.h"
#include "platform/render/internal/RenderSystem.h"

namespace Corvantis {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("Materials", &Renderer::Materials)
        .Field("SortingLayer", &Renderer::SortingLayer)
        .Field("SortingOrder", &Renderer::SortingOrder)
        .Field("Properties", &Renderer::Properties)
        .Property("IsVisible", &Renderer::IsVisible);
}

PropertyBlock& Renderer::SlotProperties(int32_t slot) {
    // Asking for slot 2 first also creates empty blocks for 0 and 1. A negative slot skips the
    // resize and makes `at` throw.
    if (slot >= std::ssize(_slotProperties)) _slotProperties.resize(slot + 1);
    return _slotProperties.at(slot);
}

const Bounds& Renderer::WorldBounds() {
    const Bounds local = LocalBounds();
    // The local bounds are compared by value, so a mesh whose bounds change is noticed even while
    // the object stands still.
    if (_hasMoved || local.Center != _localBounds.Center || local.Extents != _localBounds.Extents) {
        _hasMoved = false;
        _localBounds = local;
        _worldBounds = local.Transformed(BoundsSpace());
    }
    return _worldBounds;
}

void Renderer::OnEnable() {
    _hasMoved = true;
    // Taken before registering, so that the render system starts with the current layer.
    OnLayerChanged();
    Service<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderSystem>().Remove(*this);
    _isSeen = false;
    SetVisible(false);
}

void Renderer::OnLayerChanged() {
    _layer = LayerMask::Of(Host().Layer());
}

void Renderer::SetVisible(bool isVisible) {
    // Stores the new state and compares the old one, so that only a real change sends a notice.
    if (std::exchange(_isVisible, isVisible) == isVisible) return;
    if (isVisible) {
        Host().Send(Hook::OnBecameVisible, [](Component& component) { component.OnBecameVisible(); });
    } else {
        Host().Send(Hook::OnBecameInvisible, [](Component& component) { component.OnBecameInvisible(); });
    }
}

std::optional<Drawable> Renderer::DrawableFor(size_t slot, Mesh& mesh, IndexRange range) const {
    Material* material = slot < Materials.size() ? Materials[slot].Get() : nullptr;
    if (!material) return std::nullopt;
    const PropertyBlock* ofSlot = slot < _slotProperties.size() ? &_slotProperties[slot] : nullptr;
    // The slot's block comes first, as it holds over `Properties`. It is pointed to, not copied,
    // so the drawable must be used before `_slotProperties` grows.
    return Drawable{.Mesh = &mesh, .Range = range, .Material = material, .Blocks = {ofSlot, &Properties}};
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("Mesh", &MeshRenderer::Mesh);
}

Bounds MeshRenderer::LocalBounds() const {
    return Mesh ? Mesh->LocalBounds() : Bounds();
}

void MeshRenderer::Submit(DrawList& list, const Camera&) {
    if (!Mesh) return;
    Corvantis::Mesh& mesh = Mesh->Coarse && Service<GraphicsQuality>().Preset().CoarseModels ? *Mesh->Coarse : *Mesh;
    for (size_t slot = 0; slot < Materials.size(); ++slot) {
        // With two submeshes and three materials, slots 0, 1 and 2 draw submeshes 0, 1 and 1.
        const IndexRange range = mesh.Submesh(std::min(slot, mesh.SubmeshCount() - 1));
        if (const auto drawable = DrawableFor(slot, mesh, range)) list.Add(*drawable, Host().LocalToWorld());
    }
}

}

#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Corvantis {

/// Something that cameras draw. A kind of renderer gives its bounds, and submits its geometry when they are in view.
class Renderer : public Component {
public:
    std::vector<Ref<Material>> Materials;  ///< One for each slot.
    int32_t SortingLayer = 0;              ///< Lower layers are drawn first, and within a layer lower orders.
    int32_t SortingOrder = 0;
    PropertyBlock Properties;  ///< For all slots. They hold over the materials' own values.

    static void Describe(TypeBuilder<Renderer>& type);

    /// For one slot; they hold over `Properties`. The reference lasts until a higher slot is asked for.
    PropertyBlock& SlotProperties(int32_t slot);

    /// Whether the last frame had it in the view of an enabled camera. Cameras rendered by hand do not count.
    /// Deactivating the object clears it without a notice.
    bool IsVisible() const { return _isVisible; }
    const Bounds& WorldBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override { _hasMoved = true; }
    void OnLayerChanged() override;

    /// Asked for every frame, so it must be cheap.
    virtual Bounds LocalBounds() const = 0;
    /// What `LocalBounds` is relative to. A change of this alone goes unnoticed unless the object has moved.
    virtual Matrix4 BoundsSpace() const { return Host().LocalToWorld(); }
    /// Must not enable, disable or destroy anything.
    virtual void Submit(DrawList& list, const Camera& camera) = 0;

    /// With the slot's material and this renderer's blocks. None when the slot has no material.
    std::optional<Drawable> DrawableFor(size_t slot, Mesh& mesh, IndexRange range) const;

private:
    friend class RenderSystem;

    void SetVisible(bool isVisible);

    LayerMask _layer;
    bool _hasMoved = true;
    bool _isVisible = false;
    bool _isSeen = false;  ///< By a camera of the frame that is being drawn.
    uint32_t _listSlot = 0;
    Bounds _localBounds, _worldBounds;
    std::vector<PropertyBlock> _slotProperties;
};

/// Draws each submesh with the material of its slot. Further materials draw the last submesh again.
class MeshRenderer : public Renderer {
public:
    Ref<Corvantis::Mesh> Mesh;

    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    Bounds LocalBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;
};

}

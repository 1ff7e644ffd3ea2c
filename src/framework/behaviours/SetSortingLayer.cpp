/*
 * Hands two configured values to one renderer at each enabling; changing the fields afterwards has
 * no effect until the component is enabled again.
 */
#include "framework/behaviours/SetSortingLayer.h"

#include "platform/render/Renderer.h"

namespace Corvantis::Rendering {

void SetSortingLayer::Describe(TypeBuilder<SetSortingLayer>& type) {
    type.Field("SortingLayer", &SetSortingLayer::SortingLayer).Field("SortingOrder", &SetSortingLayer::SortingOrder);
}

void SetSortingLayer::OnEnable() {
    const Ref<Renderer> renderer = GetComponentInChildren<Renderer>();
    if (!renderer) return;
    renderer->SortingLayer = SortingLayer;
    renderer->SortingOrder = SortingOrder;
}

}

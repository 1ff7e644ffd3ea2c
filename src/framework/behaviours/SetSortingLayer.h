#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Rendering {

/// Whenever it is enabled, places the first renderer on or below its object in the order of drawing.
class SetSortingLayer : public Component {
public:
    int32_t SortingLayer = 0;
    int32_t SortingOrder = -1;

    static void Describe(TypeBuilder<SetSortingLayer>& type);

private:
    void OnEnable() override;
};

}

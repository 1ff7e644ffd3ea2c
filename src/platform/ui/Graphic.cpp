/*
 * Registers the fields that graphics share and makes sure that a graphic's object has a rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace Corvantis {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("Color", &Graphic::Color)
        .Field("Additive", &Graphic::Additive)
        .Field("BlocksPointer", &Graphic::BlocksPointer);
}

void Graphic::Awake() {
    RectTransform::Of(Host());
}

}

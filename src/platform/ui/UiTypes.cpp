/*
 * Hands the interface's types to RegisterTypes in three groups: canvases with their layout, then
 * graphics, then controls.
 */
#include "platform/ui/UiTypes.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinearLayout.h"

namespace Corvantis {

void RegisterUiTypes() {
    RegisterTypes<Canvas, CanvasGroup, RectTransform, RowLayout, ColumnLayout>();
    RegisterTypes<Graphic, Image, RawImage, Label, PlainLabel, RichLabel>();
    RegisterTypes<Selectable, Button, Toggle, Slider, Dropdown>();
}

}

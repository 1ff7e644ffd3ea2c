/*
 * Registers a canvas group's opacity, input lock and pointer switch under field names.
 */
#include "platform/ui/CanvasGroup.h"

namespace Corvantis {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksPointer", &CanvasGroup::BlocksPointer);
}

}

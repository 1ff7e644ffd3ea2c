/*
 * Keeps one shared surface size, which SetSize raises to at least 1 each way.
 */
#include "platform/window/Screen.h"

#include "platform/core/Service.h"

namespace Corvantis::Screen {
namespace {

struct Surface {
    Vector2Int Size = DefaultSize;
};

}

Vector2Int Size() {
    return Service<Surface>().Size;
}

void SetSize(Vector2Int size) {
    Service<Surface>().Size = glm::max(size, 1);
}

}

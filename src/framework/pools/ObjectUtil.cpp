/*
 * Wraps the platform's calls for copying and destroying so that a missing object gives none or
 * false. An immediate destruction is counted while it runs, which is what IsCleaningUp reports; a
 * deferred one is not.
 */
#include "framework/pools/ObjectUtil.h"

#include "platform/core/Application.h"
#include "platform/core/Guard.h"

namespace Corvantis::Objects::ObjectUtil {
namespace {

// A count and not a flag: when a handler destroys another object at once, it goes from 2 back to 1
// and the outer destruction still shows.
struct Cleanups {
    int InProgress = 0;
};

}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent) {
    return source ? Ref(Corvantis::Instantiate(*source, parent)) : nullptr;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Vector3 position, Quaternion rotation, Ref<SceneObject> parent) {
    return source ? Ref(Corvantis::Instantiate(*source, position, rotation, parent)) : nullptr;
}

bool Cleanup(Ref<SceneObject> object) {
    if (!Service<Application>().IsPlaying) return CleanupImmediate(object);
    Destroy(object);
    return static_cast<bool>(object);
}

bool CleanupImmediate(Ref<SceneObject> object) {
    if (!object) return false;
    ++Service<Cleanups>().InProgress;
    const Finally done([] { --Service<Cleanups>().InProgress; });
    DestroyNow(object);
    return true;
}

bool IsCleaningUp() {
    return Service<Cleanups>().InProgress > 0;
}

}

/*
 * Ties cleanup to what happens to an object: being switched off stops a body or cleans up
 * children, and leaving view cleans up a target. The last two go through ObjectPool::Cleanup
 * without unparenting. The offscreen delay is a routine that coming into view stops.
 */
#include "framework/pools/CleanupBehaviours.h"

#include "framework/pools/ObjectPool.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis {

using Pools::ObjectPool;

void Pools::PooledRigidbody::Describe(TypeBuilder<PooledRigidbody>& type) {
    type.Field("Rigidbody", &PooledRigidbody::Rigidbody);
}

void Pools::PooledRigidbody::Start() {
    if (!Rigidbody) Rigidbody = GetComponent<Corvantis::Rigidbody>();
}

void Pools::PooledRigidbody::OnDisable() {
    if (!Rigidbody) return;
    Rigidbody->SetVelocity({});
    Rigidbody->SetAngularVelocity({});
}

void Pools::PooledChildrenCleanup::OnDisable() {
    // Cleaning up a child can run handlers that remove others, so the loop goes backwards and
    // checks the index again.
    for (int index = Host().ChildCount() - 1; index >= 0; --index) {
        if (index < Host().ChildCount()) ObjectPool::Cleanup(Host().Child(index), false);
    }
}

void OffscreenCleanup::Describe(TypeBuilder<OffscreenCleanup>& type) {
    type.Field("Target", &OffscreenCleanup::Target).Field("Delay", &OffscreenCleanup::Delay);
}

void OffscreenCleanup::OnEnable() {
    RestartCountdown();
}

void OffscreenCleanup::OnBecameVisible() {
    if (!ObjectPool::Preinstantiating()) StopAllRoutines();
}

void OffscreenCleanup::OnBecameInvisible() {
    if (ObjectPool::Preinstantiating()) return;
    RestartCountdown();
    // With a Delay of 0 RestartCountdown starts nothing, so the cleanup happens here.
    if (Delay <= 0) Cleanup();
}

void OffscreenCleanup::RestartCountdown() {
    // Stopping the old routine first keeps two countdowns from running together.
    StopAllRoutines();
    if (Delay > 0) StartRoutine(CleanupAfterDelay());
}

Routine OffscreenCleanup::CleanupAfterDelay() {
    co_await Seconds(Delay);
    Cleanup();
}

void OffscreenCleanup::Cleanup() {
    if (!Target) Target = Host();
    ObjectPool::Cleanup(Target, false);
}

}

/*
 * Registers the framework's types by naming them as template arguments to RegisterTypes. Each name
 * needs its header included above, so a new type takes both an include and an entry in one of the
 * calls. A type left off the lists raises no compile error here.
 */
#include "framework/FrameworkTypes.h"

#include "framework/behaviours/EventRelays.h"
#include "framework/behaviours/Facing.h"
#include "framework/behaviours/Orientation.h"
#include "framework/behaviours/SetActive.h"
#include "framework/behaviours/SetSortingLayer.h"
#include "framework/behaviours/TweenedScale.h"
#include "framework/behaviours/VideoStream.h"
#include "framework/debugging/DebugLineRenderer.h"
#include "framework/debugging/DebugUtil.h"
#include "framework/debugging/EditorAids.h"
#include "framework/debugging/GizmoDrawer.h"
#include "framework/debugging/TouchVisualization.h"
#include "framework/groups/GroupedObject.h"
#include "framework/math/ScriptableCurve.h"
#include "framework/pools/CleanupBehaviours.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PooledEffectCleanup.h"
#include "framework/pools/Preinstantiator.h"
#include "framework/singleton/CoroutineRunner.h"
#include "framework/timing/Framerate.h"
#include "framework/updates/UpdateManager.h"

namespace Corvantis {

void RegisterFrameworkTypes() {
    RegisterTypes<Coroutines::CoroutineRunner, Updates::UpdateManager>();
    RegisterTypes<Timing::TimingManager, Timing::SetTimeScale>();
    RegisterTypes<Framerate::FramerateManager, Framerate::TargetFramerate>();

    RegisterTypes<Pools::ObjectPool, Pools::Preinstantiator, Pools::PooledChildrenCleanup, OffscreenCleanup>();
    RegisterTypes<Pools::PooledEffect, Pools::PooledEffectCleanup, Pools::PooledEffectManager,
                  Pools::PooledRigidbody>();

    RegisterTypes<Groups::ObjectGroupsManager, Groups::GroupedObject>();

    // ObjectSwitch is not listed itself: SetActiveOnEnable names it as its base in its own
    // Describe.
    RegisterTypes<Util::SetActiveOnAwake, Util::SetActiveOnEnable, Util::SetActiveForDuration, Util::EnableOnAwake>();
    RegisterTypes<Util::OnEnabledEvents, Util::DelayedAction, Visibility::RendererEvents>();
    RegisterTypes<Util::SetActiveTweened, Util::TweenedScale, Video::VideoStream>();
    RegisterTypes<Orientation::ParallelToGround, Orientation::SetRotationOnEnable, Orientation::SetRotationOnUpdate>();
    // Facing and SnapToPosition sit directly in Corvantis, so they take no inner namespace,
    // although SnapToPosition shares a header with the Orientation types.
    RegisterTypes<Facing, SnapToPosition, Curves::ScriptableCurve>();
    RegisterTypes<Rendering::SetSortingLayer>();

    // No build condition guards these, so the debugging types are registered wherever this
    // function runs.
    RegisterTypes<Debugging::DebugUtil, Debugging::DebugLineRenderer, Touches::TouchVisualization>();
    RegisterTypes<Gizmo::CircleGizmoDrawer, Routes::Route>();
}

}

/*
 * Registers the tree component, its asset and the task types, because TaskBuilder looks up tasks
 * by registered name.
 */
#include "platform/behaviour/BehaviourTypes.h"

#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Composites.h"
#include "platform/behaviour/Senses.h"

namespace Corvantis {

void RegisterBehaviourTypes() {
    RegisterTypes<BehaviourTree, BehaviourTreeAsset>();
    RegisterTypes<Sequence, Selector, Parallel, RepeatTask, Invert, WaitTask, CanSeeObject, CanHearObject>();
}

}

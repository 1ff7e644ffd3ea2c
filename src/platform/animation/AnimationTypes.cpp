/*
 * Registers the types of the animation part in a single call.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SequencePlayer.h"

namespace Corvantis {

void RegisterAnimationTypes() {
    RegisterTypes<Animator, AnimatorController, SequencePlayer>();
}

}

/*
 * Switching a flag on registers with the manager; switching it off only clears the flag, and the
 * manager drops the entry when it next visits it.
 */
#include "framework/updates/UpdateBehaviour.h"

namespace Corvantis::Updates {

void UpdateBehaviour::SetCanUpdateSliced(bool value) {
    if (std::exchange(_canUpdateSliced, value) == value) return;
    if (value && Updates()) Updates()->RegisterForSlicedUpdates(*this);
}

void UpdateBehaviour::SetCanUpdatePerFrame(bool value) {
    if (std::exchange(_canUpdatePerFrame, value) == value) return;
    if (value && Updates()) Updates()->RegisterForPerFrameUpdates(*this);
}

void UpdateBehaviour::Start() {
    _started = true;
    SetCanUpdateSliced(true);
}

void UpdateBehaviour::OnEnable() {
    // Before Start has run, enabling must not begin updates; Start does that itself.
    if (_started) SetCanUpdateSliced(true);
}

void UpdateBehaviour::OnDisable() {
    _canUpdateSliced = false;
    _canUpdatePerFrame = false;
}

}

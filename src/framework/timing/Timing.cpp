/*
 * Describes the time scale control, whose operations only change the field that Update applies.
 */
#include "framework/timing/Timing.h"

namespace Corvantis::Timing {

void SetTimeScale::Describe(TypeBuilder<SetTimeScale>& type) {
    // The last write in a frame wins, so this one has to come late.
    constexpr int afterOtherWriters = 1000;
    type.Order(afterOtherWriters)
        .Field("TimeScale", &SetTimeScale::TimeScale)
        .Operation("Play1x", &SetTimeScale::Play1x)
        .Operation("PlaySlow10x", &SetTimeScale::PlaySlow10x)
        .Operation("Pause", &SetTimeScale::Pause);
}

}

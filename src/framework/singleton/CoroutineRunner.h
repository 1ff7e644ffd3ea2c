#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Coroutines {

/// Hosts the routines of code that has no component of its own.
class CoroutineRunner : public Singleton::PersistentSingleton<CoroutineRunner> {};

}

namespace Corvantis::CoroutineUtil {

/// The routine runs to its end, across scene loads.
inline void Start(Routine routine) {
    if (Service<Application>().IsPlaying) Coroutines::CoroutineRunner::Instance()->StartRoutine(std::move(routine));
}

}

#pragma once

namespace Corvantis {

namespace Detail {

template <class T>
inline T* ServiceInstance = nullptr;

void AtEndOfRun(void (*destroy)());
void DestroyServices();

}

/// The run's one T: made on first use, and destroyed with the Engine, last made first. All global state lives in
/// services, so that each run (and each test) starts afresh.
template <class T>
T& Service() {
    T*& instance = Detail::ServiceInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        Detail::AtEndOfRun([] {
            delete Detail::ServiceInstance<T>;
            Detail::ServiceInstance<T> = nullptr;
        });
    }
    return *instance;
}

/// Null when nothing has needed the service in this run.
template <class T>
T* ExistingService() {
    return Detail::ServiceInstance<T>;
}

}

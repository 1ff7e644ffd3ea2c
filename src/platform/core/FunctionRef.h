#pragma once

#include <type_traits>
#include <utility>

namespace Corvantis {

template <class Signature>
class FunctionRef;

/// A parameter that borrows a lambda for the length of the call, without allocating. Never store one.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(const Callable& callable)
        : _callable(&callable), _call([](const void* erased, Args... args) -> Result {
              return static_cast<Result>((*static_cast<const Callable*>(erased))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_call)(const void*, Args...);
};

}

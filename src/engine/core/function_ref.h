#pragma once

#include <type_traits>

namespace engine {

template <class Signature>
class FunctionRef;

/// Borrows a lambda for the length of one call: nothing is allocated, and it compiles far faster than `std::function`.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    FunctionRef(const F& function)
        : target(&function),
          invoke([](const void* target, Args... args) -> Result { return (*static_cast<const F*>(target))(args...); }) {
    }

    Result operator()(Args... args) const { return invoke(target, args...); }

private:
    const void* target;
    Result (*invoke)(const void*, Args...);
};

}  // namespace engine

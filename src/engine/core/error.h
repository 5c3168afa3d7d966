#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

/// What the engine throws. It is caught around every callback and becomes one error line.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::vformat(text, fmt::make_format_args(args...))) {}
};

}  // namespace engine

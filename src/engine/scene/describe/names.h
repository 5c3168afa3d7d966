#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The compiler's text for this function, which holds the name of the member or enumerator `X`.
template <auto X>
const char* signatureNaming() {
    return __PRETTY_FUNCTION__;
}

/// Empty for an enumeration's value that has no name.
std::string nameInSignature(const char* signature);

using EnumNames = std::vector<std::pair<int, std::string>>;

/// Enumerators from -1 to 31 are found by themselves. An enumeration with others declares its own
/// `engine::EnumNames enumNames(E)` in its namespace.
template <class E, int... Index>
EnumNames findEnumNames(std::integer_sequence<int, Index...>) {
    const char* signatures[] = {signatureNaming<static_cast<E>(Index - 1)>()...};
    EnumNames names;
    int number = -1;
    for (const char* signature : signatures) {
        if (std::string name = nameInSignature(signature); !name.empty()) names.emplace_back(number, name);
        ++number;
    }
    return names;
}

enum class Key : int;
EnumNames enumNames(Key);

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::nrbf {

/// The most members and elements that a stream may hold or unfold into. Far more than any save has.
inline constexpr std::size_t valueLimit = 1 << 20;
inline constexpr int depthLimit = 64;

struct Link {
    std::int32_t id;
};

/// A primitive of a type that no record of ours has.
struct ForeignPrimitive {};

/// A member or an element; the first choice is null.
using Slot = std::variant<std::monostate, Link, bool, std::int32_t, float, ForeignPrimitive>;

struct ClassLayout {
    std::string name;
    std::vector<std::string> members;
};

struct Node {
    enum class Shape { Text, Instance, Array, Grid };  ///< A grid has several dimensions or does not count from 0.

    Shape shape = Shape::Text;
    std::string text;
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> slots;
};

/// What a stream holds, as plain data. Every link leads to a node.
struct Graph {
    Link root{};
    std::unordered_map<std::int32_t, Node> nodes;

    /// Throws when the stream is not well formed or is beyond the limits.
    static Graph parse(std::string_view bytes);
};

}  // namespace engine::nrbf

#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct Data;

inline constexpr int layerCount = 32;

/// The number of a layer that assets/layers.yaml names. Throws for any other name.
int layerNamed(std::string_view name);
/// A layer's name or number.
int readLayer(const Data& data);

/// Scene files write `all`, one layer, a list of layers, or `{except: LAYERS}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask all() { return {}; }
    static constexpr LayerMask none() { return {0}; }
    static constexpr LayerMask only(int layer) { return {1u << layer}; }
    constexpr LayerMask with(int layer) const { return {bits | 1u << layer}; }
    constexpr LayerMask without(int layer) const { return {bits & ~(1u << layer)}; }
    constexpr bool has(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;

    static LayerMask fromData(const Data& data);
};

}  // namespace engine

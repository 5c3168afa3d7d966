#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// sRGB, with alpha not multiplied in.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Like the screen, it counts from the bottom left.
struct Picture {
    static constexpr int largestSide = 8192;

    Vec2i size;
    std::vector<Pixel> pixels;  ///< Row by row, the bottom one first.

    Picture() = default;
    explicit Picture(Vec2i size, Pixel fill = {});

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// A damaged or oversized PNG throws an error that gives `name`.
    static Picture decodePng(std::string_view bytes, std::string_view name);
    static Picture load(const std::filesystem::path& file);
    /// Reads no more than the file's header.
    static Vec2i sizeOf(const std::filesystem::path& file);

    std::string encodePng() const;
    /// Half as wide and half as high, but at least one pixel.
    Picture halved() const;
};

}  // namespace engine

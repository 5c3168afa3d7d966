#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

struct GlyphBitmap {
    Vec2i size;
    Vec2i offset;                        ///< Of the bottom-left corner from the pen on the baseline.
    std::vector<std::uint8_t> coverage;  ///< Rows from the bottom up.
};

/// One font file. Measures are in ems, so that a text breaks into the same lines at every screen size.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    float ascent() const;
    float lineHeight() const;
    float advance(char32_t letter) const;
    /// `shift` moves the letter right by a fraction of a pixel.
    GlyphBitmap draw(char32_t letter, float pixelSize, float shift) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace engine

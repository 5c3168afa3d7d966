#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace engine {

class Texture;
struct Sprite;
using TextureRef = std::shared_ptr<const Texture>;
using SpriteRef = std::shared_ptr<const Sprite>;

/// A picture that can be drawn with. Always held by a `shared_ptr`; the renderer keeps its copy for as long as
/// the texture lives.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Picture picture);
    /// The file is decoded when its pixels are first needed, so a run that draws nothing never pays for it.
    explicit Texture(std::filesystem::path file);

    /// The PNG asset of that path. A path such as "view:target" is instead what the camera whose `target` has the
    /// same name sees.
    static TextureRef load(const std::string& path);

    std::string name;       ///< The asset's path; empty for one made in memory.
    bool mipmapped = true;  ///< Off for glyph atlases, which are drawn at their own size and change often.

    Vec2i size() const { return pixelSize; }
    const Picture& picture() const;
    /// The pixels, to be changed or replaced by a picture of any size. Call `changed` afterwards.
    Picture& edit() { return pixels; }
    void changed();
    int revision() const { return changes; }

private:
    std::filesystem::path file;
    Vec2i pixelSize;
    mutable Picture pixels;
    int changes = 0;
};

/// A picture with a size in the world. Scene files write the picture's path, or
/// `{picture: PATH, window: [x, y, w, h], pivot: [x, y], pixelsPerUnit: N, border: [l, b, r, t]}`.
struct Sprite {
    std::string name;  ///< The last word of the picture's path.
    TextureRef texture;
    Rect window{0, 0, 1, 1};  ///< The part of the texture that is shown, in fractions of it.
    Vec2 pivot{0.5f};         ///< In fractions of the window.
    float pixelsPerUnit = 100;
    Vec4 border;  ///< Pixels at the left, bottom, right and top that a sliced image does not stretch.

    Vec2 pixelSize() const { return Vec2(texture->size()) * window.size(); }
    /// Its rectangle about the pivot, in units.
    Rect extent() const;

    static SpriteRef load(const std::string& path);
    /// Empty when there is no such picture.
    static SpriteRef find(const std::string& path);
    static SpriteRef fromPicture(Picture picture, float pixelsPerUnit = 100);
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/picture.h"
#include "engine/scene/asset.h"

namespace engine {

template <class T>
class Type;

/// A picture that can be drawn with. The renderer keeps its own copy for as long as the texture lives.
/// Scene files write the path of a picture under art/, or `{view: NAME}` for what a camera sees.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr AssetFormat format{"art", ".png"};

    Texture() : Texture(Picture({1, 1})) {}
    explicit Texture(Picture picture);
    /// The file is decoded when its pixels are first needed, so a run that draws nothing never pays for it.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file);

    std::string view;       ///< Shows the camera whose `target` has this name, in place of its own pixels.
    bool mipmapped = true;  ///< Off for glyph atlases, which are drawn at their own size and change often.

    Vec2i size() const { return pixelSize; }
    const Picture& picture() const;
    /// Lets go of pixels that can be read from the file again.
    void dropPixels() const;
    /// The pixels, to be changed or replaced by a picture of any size. Call `changed` afterwards.
    Picture& edit();
    void changed();
    /// Far cheaper than `changed` for a big texture without mipmaps of which only some rows were edited.
    void changedRows(int first, int end);
    /// For the renderer: the first and the end of the rows named since the last call.
    std::optional<Vec2i> takeChangedRows() const { return std::exchange(staleRows, std::nullopt); }
    int revision() const { return changes; }

    static void describe(Type<Texture>& type);

private:
    std::filesystem::path file;
    Vec2i pixelSize;
    mutable Picture pixels;
    int changes = 0;
    mutable std::optional<Vec2i> staleRows;
};

using TextureRef = AssetRef<Texture>;

/// A picture with a size in the world. Scene files write the path of a picture under art/, or a map of the fields.
struct Sprite {
    static constexpr AssetFormat format = Texture::format;

    TextureRef texture;
    Rect window{0, 0, 1, 1};  ///< The part of the texture that is shown, in fractions of it.
    Vec2 pivot{0.5f};         ///< In fractions of the window.
    float pixelsPerUnit = 100;
    std::string name;  ///< The last word of the picture's path.

    Vec2 pixelSize() const { return Vec2(texture->size()) * window.size(); }
    /// Its rectangle about the pivot, in units.
    Rect extent() const;

    static std::shared_ptr<Sprite> load(const std::filesystem::path& file);
    static AssetRef<Sprite> fromPicture(Picture picture, float pixelsPerUnit = 100);

    static void describe(Type<Sprite>& type);
    void onLoaded();
};

using SpriteRef = AssetRef<Sprite>;

}  // namespace engine

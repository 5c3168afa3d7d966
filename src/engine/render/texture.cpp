/*
 * Keeps pictures for drawing and gives them a size in the world. A texture loaded from a file
 * starts with its size alone; picture() decodes the pixels on demand, and dropPixels() can let
 * them go again. Once edit() is called, the pixels in memory are the only source.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/scene/describe/type.h"

namespace engine {

// pixelSize is declared before pixels, so the size is read before the picture is moved from.
Texture::Texture(Picture picture) : pixelSize(picture.size), pixels(std::move(picture)) {}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture>(Picture());
    texture->file = file;
    texture->pixelSize = Picture::sizeOf(file);
    return texture;
}

const Picture& Texture::picture() const {
    constexpr Pixel glaring{255, 0, 255, 255};
    if (pixels.pixels.empty() && !file.empty()) {
        try {
            pixels = Picture::load(file);
        } catch (const Error& error) {
            logError("{}", error.what());
            pixels = Picture(pixelSize, glaring);
        }
    }
    return pixels;
}

void Texture::dropPixels() const {
    if (!file.empty()) pixels = {};
}

Picture& Texture::edit() {
    picture();
    // Must follow picture(), which needs the path. Without a path, dropPixels() can't discard the
    // edits.
    file.clear();
    return pixels;
}

void Texture::changed() {
    pixelSize = pixels.size;
    ++changes;
}

void Texture::changedRows(int first, int end) {
    // Keeps one span: rows 3 to 5 and then 10 to 12 give 3 to 12.
    staleRows = staleRows ? Vec2i(std::min(first, staleRows->x), std::max(end, staleRows->y)) : Vec2i(first, end);
}

void Texture::describe(Type<Texture>& type) {
    type.members<&Texture::view>();
}

Rect Sprite::extent() const {
    // 200 by 100 pixels at 100 per unit with a centred pivot give a 2 by 1 rectangle from (-1,
    // -0.5).
    Vec2 size = pixelSize() / pixelsPerUnit, corner = -size * pivot;
    return {corner.x, corner.y, size.x, size.y};
}

std::shared_ptr<Sprite> Sprite::load(const std::filesystem::path& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = file.stem().string();
    sprite->texture = Texture::load(file);
    return sprite;
}

SpriteRef Sprite::fromPicture(Picture picture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(std::move(picture));
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void Sprite::onLoaded() {
    if (!texture) throw Error("a sprite needs a texture");
    if (pixelsPerUnit <= 0) throw Error("a sprite's pixelsPerUnit must be above 0");
    if (name.empty()) name = std::filesystem::path(texture.name()).filename().string();
}

void Sprite::describe(Type<Sprite>& type) {
    type.members<&Sprite::texture, &Sprite::window, &Sprite::pivot, &Sprite::pixelsPerUnit, &Sprite::name>();
}

}  // namespace engine

/*
 * Reads PNG files into pictures, writes them out again and makes half-size copies. Each way in
 * passes checkedSize, which judges the header before the decoder sees the bytes, and failures
 * throw an Error. PNG rows run from the top and a Picture's from the bottom, so decodePng and
 * encodePng both turn the rows over.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t pngHeaderLength = 24;  // Up to the end of the width and the height.

Vec2i checkedSize(std::string_view bytes, std::string_view name) {
    if (bytes.size() < pngHeaderLength || !bytes.starts_with(pngSignature))
        throw Error("{} is not a PNG picture", name);
    // Numbers in a PNG have the high byte first: 0, 0, 2, 0 is 512. The cast matters because a
    // signed char with its top bit set would fill the upper bits with ones.
    auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        for (char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    };
    // 8 bytes of signature, 4 of chunk length and 4 of chunk type come before the width.
    std::uint32_t width = numberAt(16), height = numberAt(20);
    if (width == 0 || height == 0 || width > Picture::largestSide || height > Picture::largestSide) {
        throw Error("{} is {}x{} pixels; a side must have 1 to {}", name, width, height, Picture::largestSide);
    }
    return Vec2i(width, height);
}

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("cannot read the picture {}", file.string());
    return stream;
}

}  // namespace

Picture::Picture(Vec2i size, Pixel fill) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Picture Picture::decodePng(std::string_view bytes, std::string_view name) {
    // Called for its throw only: a huge stated size is refused before the decoder makes room for
    // it.
    checkedSize(bytes, name);
    Vec2i size;
    std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!rows) throw Error("{} is a damaged PNG picture", name);

    Picture picture(size);
    std::size_t rowLength = size.x * sizeof(Pixel);
    for (int y = 0; y < size.y; ++y) std::memcpy(&picture.at(0, size.y - 1 - y), rows.get() + y * rowLength, rowLength);
    return picture;
}

Picture Picture::load(const std::filesystem::path& file) {
    std::ifstream stream = open(file);
    return decodePng(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

Vec2i Picture::sizeOf(const std::filesystem::path& file) {
    std::string header(pngHeaderLength, '\0');
    // A shorter file shrinks the header, so checkedSize refuses it.
    header.resize(open(file).read(header.data(), header.size()).gcount());
    return checkedSize(header, file.string());
}

std::string Picture::encodePng() const {
    std::string bytes;
    auto append = [](void* text, void* data, int length) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
    };
    // Trying every filter on every row takes twice as long and gains little.
    stbi_write_force_png_filter = 1;
    stbi_write_png_compression_level = 5;
    // The encoder starts at the top row in memory and steps back by this much: -400 bytes at a
    // width of 100.
    int upwards = -size.x * static_cast<int>(sizeof(Pixel));
    // Emptiness is tested first, since at(0, -1) would lie outside the pixels.
    if (pixels.empty() ||
        !stbi_write_png_to_func(append, &bytes, size.x, size.y, sizeof(Pixel), &at(0, size.y - 1), upwards)) {
        throw Error("cannot encode a picture of {}x{} pixels", size.x, size.y);
    }
    return bytes;
}

Picture Picture::halved() const {
    Picture half(glm::max(size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // The limits matter only for a side of 1, where the same pixel is taken twice; an odd
            // side such as 5 halves to 2 and leaves its last pixels out.
            int right = std::min(2 * x + 1, size.x - 1), top = std::min(2 * y + 1, size.y - 1);
            const Pixel four[] = {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, top), at(right, top)};
            auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace engine

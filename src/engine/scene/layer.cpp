/*
 * Reads layers by name or number and turns lists of them into bit masks. Names are looked up in a
 * shared table loaded on first use. Whatever the source, a number has to lie between 0 and 31,
 * which also keeps the mask shifts within 32 bits.
 */
#include "engine/scene/layer.h"

#include "engine/core/data.h"
#include "engine/core/text.h"
#include "engine/scene/asset.h"

namespace engine {
namespace {

struct LayerNames {
    static constexpr AssetFormat format{"", ".yaml"};
    static std::shared_ptr<LayerNames> load(const std::filesystem::path& file) {
        return std::make_shared<LayerNames>(LayerNames{Data::load(file)});
    }

    Data numbers;
};

int layerNumber(const Data& data) {
    std::optional<long long> number = parseInt(data.text());
    if (!number || *number < 0 || *number >= layerCount) data.fail(fmt::format("'{}' is not a layer", data.scalar));
    return static_cast<int>(*number);
}

const Data* findLayer(std::string_view name) {
    static const auto names = AssetRef<LayerNames>::load("layers");
    return names->numbers.find(name);
}

}  // namespace

int layerNamed(std::string_view name) {
    const Data* number = findLayer(name);
    if (!number) throw Error("there is no layer '{}'", name);
    return layerNumber(*number);
}

int readLayer(const Data& data) {
    const Data* named = findLayer(data.text());
    // A name in the table wins over reading the text as a number.
    return layerNumber(named ? *named : data);
}

LayerMask LayerMask::fromData(const Data& data) {
    if (data.isMap()) {
        data.allowKeys({"except"});
        // `except` takes any of the forms: for layers 0 and 1 the inner mask is 3, and inverting
        // it leaves layers 2 to 31.
        return {~fromData(data.at("except")).bits};
    }
    if (data.isScalar()) return data.scalar == "all" ? all() : only(readLayer(data));

    LayerMask mask = none();
    for (const Data& layer : data.list()) mask = mask.with(readLayer(layer));
    return mask;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

struct Data;

/// Where the assets of one type lie: {"sounds", ".wav"} makes "shots/pistol" mean sounds/shots/pistol.wav.
struct AssetFormat {
    std::string_view folder;
    std::string_view ending;
    std::string_view packedEnding = {};  ///< Of a smaller form that a package may carry in its place.
};

/// Folders that are searched in order.
void setAssetRoots(std::vector<std::filesystem::path> roots);
/// Empty also for a name that would lead out of the roots.
std::optional<std::filesystem::path> findAssetFile(AssetFormat format, std::string_view name);
/// The names of the assets directly in `folder`, sorted.
std::vector<std::string> assetNamesIn(AssetFormat format, std::string_view folder);
/// Forgets the loaded assets that nothing refers to.
void releaseUnusedAssets();

using AssetLoader = std::shared_ptr<void> (*)(const std::filesystem::path& file);
std::shared_ptr<void> loadCachedAsset(const std::type_info& type, AssetFormat format, const std::string& name,
                                      AssetLoader loader);
[[noreturn]] void throwEmptyAsset();

/// Reads an asset that is a described record from its YAML file. Defined in "engine/scene/describe/type.h".
template <class T>
std::shared_ptr<T> loadRecordAsset(const std::filesystem::path& file);

/// A shared asset. Loading one name twice gives the same asset, also in a later world.
///
/// `T` has `static constexpr AssetFormat format`, and either `static std::shared_ptr<T> load(const path&)`, which
/// throws on a bad file, or a description. A described asset is read from YAML, may start from another with
/// `base: NAME`, may be written in place of its name in a scene, and hears `onLoaded()` if it has one.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    /// Wraps one that was made while the game runs.
    AssetRef(std::shared_ptr<T> asset, std::string name = {}) : asset(std::move(asset)), assetName(std::move(name)) {}

    /// Throws when it is missing or damaged.
    static AssetRef load(const std::string& name) {
        AssetLoader loader = [](const std::filesystem::path& file) -> std::shared_ptr<void> {
            if constexpr (requires { T::load(file); }) {
                return T::load(file);
            } else {
                return loadRecordAsset<T>(file);
            }
        };
        return {std::static_pointer_cast<T>(loadCachedAsset(typeid(T), T::format, name, loader)), name};
    }
    /// Empty when it is missing.
    static AssetRef find(const std::string& name) { return findAssetFile(T::format, name) ? load(name) : AssetRef(); }
    static std::vector<AssetRef> loadFolder(std::string_view folder) {
        std::vector<AssetRef> assets;
        for (const std::string& name : assetNamesIn(T::format, folder)) assets.push_back(load(name));
        return assets;
    }

    const std::string& name() const { return assetName; }
    T* get() const { return asset.get(); }
    const std::shared_ptr<T>& shared() const { return asset; }
    explicit operator bool() const { return asset != nullptr; }
    T* operator->() const {
        if (!asset) throwEmptyAsset();
        return asset.get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const AssetRef& other) const { return asset == other.asset; }

private:
    std::shared_ptr<T> asset;
    std::string assetName;
};

class Template;
using TemplateRef = AssetRef<Template>;

}  // namespace engine

/*
 * Turns asset names into files under the root folders and keeps each loaded asset in one cache,
 * keyed by type and name. A load first looks in the cache, then searches the roots and hands the
 * file to the caller's loader, which may load further assets through the same cache. Changing the
 * roots empties the cache, and unused entries go only when asked for.
 */
#include "engine/scene/asset.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/data.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::vector<fs::path> roots;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;  ///< Null while being loaded.
};

/// Never destroyed: what it holds may refer to devices that have gone by then.
Library& library() {
    static Library* instance = new Library;
    return *instance;
}

// Looks at whole path parts, so "a..b" passes and "a/../b" does not. A rooted name is refused
// because joining it to a root could discard that root.
bool staysInside(const fs::path& name) {
    return !name.has_root_path() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

void setAssetRoots(std::vector<fs::path> roots) {
    // Setting the same roots again keeps the cache. Other roots clear it, since a name may now
    // mean another file; assets held elsewhere live on through their shared pointers.
    if (roots == library().roots) return;
    library().roots = std::move(roots);
    library().loaded.clear();
}

std::optional<fs::path> findAssetFile(AssetFormat format, std::string_view name) {
    if (!staysInside(name)) return std::nullopt;
    for (const fs::path& root : library().roots) {
        for (std::string_view ending : {format.ending, format.packedEnding}) {
            // The ending is appended, not exchanged, so "door.old" becomes "door.old.wav". An
            // earlier root wins over a later one, and within a root the plain file wins over the
            // packed one.
            fs::path file = (root / format.folder / name) += ending;
            if (!ending.empty() && fileExists(file)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> assetNamesIn(AssetFormat format, std::string_view folder) {
    if (!staysInside(folder)) return {};
    // The set sorts the names and merges one that occurs in several roots or in both forms.
    std::set<std::string> names;
    for (const fs::path& root : library().roots) {
        // With an error code, a root that lacks the folder gives an empty range and no exception.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(root / format.folder / folder, missing)) {
            const fs::path ending = entry.path().extension();
            if (ending == format.ending || (!format.packedEnding.empty() && ending == format.packedEnding))
                names.insert((folder / entry.path().stem()).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

void releaseUnusedAssets() {
    // Dropping a template may free the last use of its materials, and those of their textures.
    auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // A count of 1 is the cache's own reference. An asset still being loaded is a null entry with
    // count 0, so it stays.
    while (std::erase_if(library().loaded, unused) > 0) {
    }
}

std::shared_ptr<void> loadCachedAsset(const std::type_info& type, AssetFormat format, const std::string& name,
                                      AssetLoader loader) {
    auto& loaded = library().loaded;
    // The new null entry marks a load under way, so an asset that needs itself is caught instead
    // of recursing without end. Map iterators stay valid while the loader inserts other assets.
    auto [entry, isNew] = loaded.try_emplace({type, name});
    if (!isNew && !entry->second) throw Error("'{}' refers to itself", name);
    if (!isNew) return entry->second;

    try {
        std::optional<fs::path> file = findAssetFile(format, name);
        if (!file) throw Error("there is no asset {}/{}{}", format.folder, name, format.ending);
        return entry->second = loader(*file);
    } catch (const std::exception&) {
        // Without this, the next attempt would find the null entry and report a self-reference.
        loaded.erase(entry);
        throw;
    }
}

void throwEmptyAsset() {
    throw Error("an asset that is not set was used");
}

}  // namespace engine

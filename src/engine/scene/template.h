#pragma once

#include <utility>

#include "engine/core/data.h"
#include "engine/core/function_ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

/// Objects that have been made, and their references set, but that are in no scene and have not woken.
class ObjectTree {
public:
    ObjectTree() = default;
    ObjectTree(ObjectTree&& other) noexcept : roots(std::exchange(other.roots, {})) {}
    ~ObjectTree();

    /// Puts them into the running scene, or under `parent`, lets `place` move them, and wakes them.
    void enterWorld(
        Object* parent = nullptr, FunctionRef<void(Object&)> place = [](Object&) {});

    std::vector<Object*> roots;
};

/// An object, written as in a scene file, that the game makes copies of. Loading checks all of it.
class Template {
public:
    static constexpr AssetFormat format{"templates", ".yaml"};
    static std::shared_ptr<Template> load(const std::filesystem::path& file);

    explicit Template(Data description);

    /// A copy that never wakes, for reading what the template holds.
    const Object& prototype() const { return *sample.roots.front(); }

    // The copy wakes within the call. If it destroys itself as it wakes, the reference is empty.
    Ref<Object> instantiate(Object* parent = nullptr) const;  ///< With the template's own local pose.
    Ref<Object> instantiate(Vec3 worldPosition, Quat worldRotation, Object* parent = nullptr) const;

private:
    Data description;
    ObjectTree sample;
};

}  // namespace engine

/*
 * Turns expanded descriptions into objects in two passes and brings the finished trees into the
 * world. The first pass makes objects and attaches components without waking them; the second
 * reads the components' fields, so references can be resolved among the new objects. The result is
 * an `ObjectTree`, which owns its roots until `enterWorld` links them and lets the components
 * catch up. Templates run the same passes for each copy.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/files/scene_file.h"
#include "engine/scene/layer.h"
#include "engine/scene/world.h"

namespace engine {

/// Makes every object and component first and reads the fields afterwards, so that a reference may point anywhere.
class TreeBuilder {
public:
    explicit TreeBuilder(bool prototype) : prototype(prototype) {}

    /// `description` must last until `finish`.
    void addRoot(const Data& description) {
        Object& root = Object::make({}, nullptr);
        // Listed before it is filled: if `fill` throws, the tree's destructor still finds the root
        // and frees it with all that hangs below.
        tree.roots.push_back(&root);
        fill(root, description);
    }

    ObjectTree finish() {
        for (const auto& [component, fields] : unread) {
            readFields(component->type(), ownerOf(*component), *fields, {&component->object(), &tree.roots, prototype});
        }
        return std::move(tree);
    }

private:
    void fill(Object& object, const Data& description) {
        for (const Data& entry : description.entries()) readSetting(object, entry);
        if (const Data* components = description.find("components")) {
            for (const Data& component : components->list()) addComponent(object, component.items.front());
        }
        // Children come after the parent's own settings because `make` copies the parent's layer:
        // under a parent on layer 5, a child that writes no layer starts on 5.
        if (const Data* children = description.find("children")) {
            for (const Data& child : children->list()) fill(Object::make({}, &object), child);
        }
    }

    // Keys it does not know pass without an error here, `components` and `children` among them.
    // `active` sets the flag directly, so nothing wakes.
    static void readSetting(Object& object, const Data& entry) {
        if (entry.key == "name") object.name = entry.text();
        if (entry.key == "tag") object.tag = readAs<std::string>(entry);
        if (entry.key == "layer") object.setLayer(readLayer(entry));
        if (entry.key == "active") object.isActive = readAs<bool>(entry);
        if (entry.key == "position") object.setLocalPosition(readAs<Vec3>(entry));
        if (entry.key == "rotation") object.setLocalRotation(readAs<Quat>(entry));
        if (entry.key == "scale") object.setLocalScale(entry.isScalar() ? Vec3(entry.number()) : readAs<Vec3>(entry));
    }

    void addComponent(Object& object, const Data& fields) {
        const TypeInfo* type = findType(fields.key);
        if (!type || !type->make) fields.fail("there is no such component type");
        unread.emplace_back(&object.attach(*type), &fields);
    }

    bool prototype;
    ObjectTree tree;
    std::vector<std::pair<Component*, const Data*>> unread;
};

ObjectTree buildScene(const Data& scene) {
    scene.allowKeys({"objects"});
    // All are expanded before the first `addRoot`, since the builder keeps addresses inside these
    // elements and a growing vector would move them.
    std::vector<Data> objects;
    for (const Data& object : scene.at("objects").list()) objects.push_back(expandTemplates(object));

    TreeBuilder builder(false);
    for (const Data& object : objects) builder.addRoot(object);
    return builder.finish();
}

ObjectTree buildObject(const Data& object, bool prototype) {
    TreeBuilder builder(prototype);
    builder.addRoot(object);
    return builder.finish();
}

ObjectTree::~ObjectTree() {
    for (Object* root : roots) root->self.reset();
}

void ObjectTree::enterWorld(Object* parent, FunctionRef<void(Object&)> place) {
    if (parent && parent->isDying) throw Error("nothing can be put under an object that has been destroyed");

    const std::vector<Object*> entering = std::exchange(roots, {});
    for (Object* root : entering) {
        std::vector<Object*> below{root};
        // By index, because the list grows as it is walked. The flag has to be set before `link`,
        // which finds the world's root list for a null parent only when `isInWorld` is true.
        for (std::size_t i = 0; i < below.size(); ++i) {
            below[i]->isInWorld = true;
            below.insert(below.end(), below[i]->childObjects.begin(), below[i]->childObjects.end());
        }
        root->link(parent);
        place(*root);
    }

    // Every root is linked, placed and flagged before the first component settles, so a callback
    // in one root can already find the others.
    std::vector<Component*> affected;
    for (Object* root : entering) root->spreadActivity(affected);
    Object::settleAll(affected);
}

namespace {

/// Follows `path` among the objects being built. Sets `outside` when it leads above their roots to none of them.
Object* followPath(const ReadContext& context, const std::string& path, bool& outside) {
    // From a root named Lobby, `../Door` steps to null and then looks for Door among the roots
    // being built: found, `outside` is false again; missing, it stays true. A name missing below
    // an object gives null with `outside` false.
    Object* at = path.starts_with('/') ? nullptr : context.object;  // Null above the roots.
    for (const std::string& step : split(path, '/')) {
        if (step == "." || step.empty()) continue;
        if (step == "..") {
            outside = !at || !at->parent();
            if (!at) return nullptr;
            at = at->parent();
            continue;
        }
        const std::vector<Object*>& candidates = at ? at->children() : *context.roots;
        auto found = std::find_if(candidates.begin(), candidates.end(), [&](Object* o) { return o->name == step; });
        outside = !at && found == candidates.end();
        if (found == candidates.end()) return nullptr;
        at = *found;
    }
    return at;
}

Component* pickComponent(Object& object, const std::string& choice) {
    std::vector<std::string> words = split(choice, '[');
    // `Light[1]` splits into `Light` and `1]`, so one match is passed over and the second is
    // returned. An index that cannot be read becomes -1, which counts down away from 0 and matches
    // nothing.
    long long skipped = words.size() > 1 ? parseInt(split(words[1], ']').front()).value_or(-1) : 0;
    for (Component* component : object.components()) {
        if (component->type().name == words.front() && skipped-- == 0) return component;
    }
    return nullptr;
}

}  // namespace

Entity* ReadContext::resolve(const Data& reference) const {
    if (reference.isNull() || (reference.text() == "none" && !reference.quoted)) return nullptr;
    if (!object) reference.fail("an asset cannot refer to an object");

    std::size_t colon = reference.scalar.rfind(':');
    std::string path = reference.scalar.substr(0, colon);
    bool outside = false;
    Object* target = followPath(*this, path, outside);
    // A template's sample stands alone, so what lies outside it reads as null. In other trees an
    // absolute path that leads outside is looked up in the running world, while a relative one is
    // an error.
    if (!target && outside && prototype) return nullptr;
    if (!target && outside && path.starts_with('/')) target = findObject(path);
    if (!target) reference.fail(fmt::format("there is no object '{}' as seen from {}", path, object->path()));
    if (colon == std::string::npos) return target;

    Component* component = pickComponent(*target, reference.scalar.substr(colon + 1));
    if (!component) reference.fail(fmt::format("{} has no {}", target->path(), reference.scalar.substr(colon + 1)));
    return component;
}

std::shared_ptr<Template> Template::load(const std::filesystem::path& file) {
    return std::make_shared<Template>(expandTemplates(Data::loadNonEmpty(file)));
}

Template::Template(Data expanded) : description(std::move(expanded)), sample(buildObject(description, true)) {}

Ref<Object> Template::instantiate(Object* parent) const {
    ObjectTree copy = buildObject(description, false);
    // Taken before `enterWorld`, which empties `roots`. It is a `Ref` because a component that
    // wakes may destroy the object.
    Ref<Object> root = copy.roots.front();
    copy.enterWorld(parent);
    return root;
}

Ref<Object> Template::instantiate(Vec3 worldPosition, Quat worldRotation, Object* parent) const {
    if (!isFinite(worldPosition) || !isFinite(worldRotation))
        throw Error("a copy was given a pose that is not a number");
    ObjectTree copy = buildObject(description, false);
    Ref<Object> root = copy.roots.front();
    copy.enterWorld(parent, [&](Object& object) {
        object.setPosition(worldPosition);
        object.setRotation(worldRotation);
    });
    return root;
}

}  // namespace engine

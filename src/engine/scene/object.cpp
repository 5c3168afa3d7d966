/*
 * Keeps the hierarchy of objects and what follows from a place in it: activity, messages, lookup
 * by path and destruction. Each object holds the pointer that owns it in `self`, while `link` and
 * `unlink` edit the list that `siblings` picks. A change of activity first sets every flag in the
 * tree and then settles the components involved. Destruction is either noted in the world's
 * `doomed` list or done at once by `destroyNow`, which ends in the world's `graveyard` and not in
 * an immediate delete.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/layer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Visit>
void visitTree(Object& object, const Visit& visit) {
    visit(object);
    for (Object* child : object.children()) visitTree(*child, visit);
}

}  // namespace

Object& Object::make(std::string name, Object* parent) {
    std::unique_ptr<Object> made(new Object);
    Object& object = *made;
    object.self = std::move(made);
    object.name = std::move(name);
    if (parent) {
        object.layerIndex = parent->layerIndex;
        object.isInWorld = parent->isInWorld;
        object.isActiveInHierarchy = parent->isActiveInHierarchy;
        object.link(parent);
    }
    return object;
}

Object& Object::create(std::string name, Object* parent) {
    if (parent && parent->isDying) throw Error("'{}' cannot be put under an object that has been destroyed", name);
    Object& object = make(std::move(name), parent);
    if (!parent) {
        // Set before `link`, which finds the world's root list only for an object that is in the
        // world.
        object.isInWorld = object.isActiveInHierarchy = true;
        object.link(nullptr);
    }
    return object;
}

Object::~Object() {
    for (Object* child : childObjects) child->self.reset();
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= layerCount) throw Error("{} is not a layer", layer);
    if (std::exchange(layerIndex, layer) != layer) ++changeCount;
}

std::string Object::path() const {
    return (parentObject ? parentObject->path() : "") + "/" + name;
}

void Object::setActive(bool active) {
    if (active == isActive || isDying || callbacksOverflowed()) return;
    isActive = active;
    updateActivity();
}

// Every flag is right before the first callback runs, and each component then catches up by itself. That way a
// callback may switch, move or destroy any part of the tree.
void Object::updateActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    settleAll(affected);
}

void Object::settleAll(const std::vector<Component*>& affected) {
    for (Component* component : affected) component->settle();
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    // Reads the parent's flag, so parents must be done before children. Where the result does not
    // change the walk stops: a child that is itself switched off stays untouched when its parent
    // comes on.
    bool activeNow = isActive && isInWorld && !isDying && (!parentObject || parentObject->isActiveInHierarchy);
    if (activeNow == isActiveInHierarchy) return;
    isActiveInHierarchy = activeNow;
    for (Component* component : componentList) {
        if (!activeNow) component->stopAllRoutines();
        affected.push_back(component);
    }
    for (Object* child : childObjects) child->spreadActivity(affected);
}

Object& Object::root() {
    return parentObject ? parentObject->root() : *this;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= static_cast<int>(childObjects.size())) throwOutOfRange(index, childObjects.size());
    return *childObjects[index];
}

std::vector<Object*>* Object::siblings() const {
    // Null for a root outside the world, whose sibling index is therefore 0 and cannot be set.
    return parentObject ? &parentObject->childObjects : isInWorld ? &world().roots : nullptr;
}

void Object::link(Object* parent) {
    parentObject = parent;
    if (auto* list = siblings()) list->push_back(this);
    markMoved();
}

void Object::unlink() {
    // The list is found through `parentObject`, so that is cleared last.
    if (auto* list = siblings()) std::erase(*list, this);
    parentObject = nullptr;
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parentObject || isDying || callbacksOverflowed()) return;
    if (parent && parent->isDying) throw Error("{} cannot be put under an object that has been destroyed", path());
    if (parent && parent->isWithin(*this)) throw Error("{} cannot be put under itself", path());

    const Pose before{position(), rotation(), worldScale()};
    ++parentChangeCount;
    // Asked while the old parent is still linked. An object taken out of a persistent tree stays
    // persistent; under a new parent its own flag is cleared, as the root's then counts.
    isPersistent = !parent && persistent();
    unlink();
    link(parent);
    if (keep == Keep::WorldPose) {
        // World scale 2 under a parent of scale 4 needs a local scale of 0.5. A parent scale of 0
        // gives no finite result, and the local scale is then left alone.
        Vec3 scale = before.scale / (parent ? parent->worldScale() : Vec3(1));
        if (isFinite(scale)) setLocalScale(scale);
        setPosition(before.position);
        setRotation(before.rotation);
    }
    updateActivity();
}

int Object::siblingIndex() const {
    const auto* list = siblings();
    return list ? static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin()) : 0;
}

void Object::setSiblingIndex(int index) {
    auto* list = siblings();
    if (!list || isDying) return;
    std::erase(*list, this);
    // The index counts without the object itself: moving A to 1 in A, B, C first leaves B, C and
    // then gives B, A, C. An index of 9 is clamped to 2, the end.
    list->insert(list->begin() + std::clamp(index, 0, static_cast<int>(list->size())), this);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->isWithin(ancestor));
}

Object* Object::find(std::string_view path) {
    if (path.starts_with('/')) return findObject(path);

    Object* at = this;  // Null above the roots.
    for (const std::string& step : split(path, '/')) {
        if (step == "." || step.empty()) continue;
        if (step == "..") {
            if (!at) return nullptr;
            at = at->parentObject;
            continue;
        }
        const std::vector<Object*>& candidates = at ? at->childObjects : rootObjects();
        // The first match is final: with two children named Door of which only the second holds
        // Knob, `Door/Knob` finds nothing.
        auto found = std::find_if(candidates.begin(), candidates.end(), [&](Object* o) { return o->name == step; });
        if (found == candidates.end()) return nullptr;
        at = *found;
    }
    return at;
}

Component& Object::attach(const TypeInfo& type) {
    // Leaves the component unsettled, so that a tree can be put together before anything wakes;
    // `add` settles it afterwards. `serial` starts at 1 and rises with each component made, on
    // whichever object.
    if (!type.make) throw Error("{} is not a component type", type.name);
    static std::uint64_t made = 0;
    Component& component = *ownedComponents.emplace_back(type.make());
    component.owner = this;
    component.info = &type;
    component.serial = ++made;
    componentList.push_back(&component);
    return component;
}

Component& Object::add(const TypeInfo& type) {
    if (isDying) throw Error("{} cannot be added to an object that has been destroyed", type.name);
    Component& component = attach(type);
    component.settle();
    return component;
}

void Object::throwMissing(const std::type_info& type) const {
    throw Error("{} has no {}", path(), typeName(type));
}

std::vector<Component*> Object::allComponentsBelow(Search search) const {
    std::vector<Component*> found;
    collectComponents(search, found);
    return found;
}

void Object::collectComponents(Search search, std::vector<Component*>& into) const {
    into.insert(into.end(), componentList.begin(), componentList.end());
    for (const Object* child : childObjects) {
        // Only the children's own switches are tested, not that of the object the search starts
        // from.
        if (search == Search::All || child->isActive) child->collectComponents(search, into);
    }
}

bool Object::send(std::string_view message, const Value& argument, Delivery delivery) {
    bool taken = deliver(message, argument, false);
    if (!taken && delivery == Delivery::Required && !callbacksOverflowed()) {
        logError("{}: nothing takes the message '{}'", path(), message);
    }
    return taken;
}

bool Object::broadcast(std::string_view message, const Value& argument, Delivery delivery) {
    bool taken = deliver(message, argument, true);
    if (!taken && delivery == Delivery::Required && !callbacksOverflowed()) {
        logError("{}: nothing at or below it takes the message '{}'", path(), message);
    }
    return taken;
}

bool Object::deliver(std::string_view message, const Value& argument, bool toChildren) {
    if (!isActiveInHierarchy) return false;
    // An argument of none gives an empty list, any other a list of one, and that count takes part
    // in finding the operation.
    const std::vector<Value> arguments(argument.isNone() ? 0 : 1, argument);

    // The receivers are settled beforehand: one that switches its object off does not rob the others.
    bool taken = false;
    // Either branch yields a list of its own, `componentList` being copied, so a receiver may add
    // components without upsetting the loop.
    for (Component* component : toChildren ? allComponentsBelow(Search::Active) : componentList) {
        const Operation* operation = component->type().operation(message, arguments.size());
        // An earlier receiver may have destroyed this one, hence the check just before the call.
        if (!operation || !component->alive() || callbacksOverflowed()) continue;
        taken = true;
        guarded(*component, message, [&] { operation->call(ownerOf(*component), arguments); });
    }
    return taken;
}

void Object::makePersistent() {
    root().isPersistent = true;
}

bool Object::persistent() const {
    return parentObject ? parentObject->persistent() : isPersistent;
}

int Object::sceneIndex() const {
    return isInWorld && !persistent() ? activeSceneIndex() : -1;
}

void Object::destroy() {
    if (!isInWorld || isDying) return;
    visitTree(*this, [](Object& object) {
        // The exchange keeps an object from being listed twice when it or an ancestor is destroyed
        // again.
        if (!std::exchange(object.isDoomed, true)) world().doomed.emplace_back(object);
    });
}

void Object::destroyAfter(float gameSeconds) {
    if (gameSeconds <= 0) return destroy();
    world().scheduler->callLater(*this, {}, gameSeconds, 0);
}

void Object::destroyNow() {
    if (!isInWorld || isDying) return;
    // All flags come first: a handler that calls `destroyNow` on a part of this tree then returns
    // at once. They also make `updateActivity` switch the tree off before `finish` reaches the
    // components, inactive ones included.
    visitTree(*this, [](Object& object) { object.isDoomed = object.isDying = true; });
    updateActivity();
    for (Component* component : allComponentsBelow(Search::All)) component->finish();
    bury();
}

void Object::bury() {
    // A handler may have destroyed an ancestor meanwhile, which took this tree with it.
    if (!alive()) return;
    visitTree(*this, [](Object& object) {
        for (Component* component : object.componentList) component->endLife();
        object.endLife();
    });
    // Has to come before `isInWorld` is cleared, or a root would no longer find the world's list
    // and would stay in it.
    unlink();
    isInWorld = false;
    // Moved and not deleted, so that code of this object still running further up the call stack
    // does not lose it here. Its children stay owned below it and go when it does.
    world().graveyard.push_back(std::move(self));
}

void Object::describe(Type<Object>& type) {
    type.members<&Object::name, &Object::tag, &Object::setActive, &Object::destroy>()
        .property<&Object::active, &Object::setActive>()
        .property<&Object::activeInHierarchy>()
        .property<&Object::layer, &Object::setLayer>()
        .property<&Object::parent>()
        .property<&Object::children>()
        .property<&Object::position, &Object::setPosition>()
        .property<&Object::localPosition, &Object::setLocalPosition>()
        .property<&Object::rotation, &Object::setRotation>()
        .property<&Object::localRotation, &Object::setLocalRotation>()
        .property<&Object::localScale, &Object::setLocalScale>("scale")
        .property<&Object::forward>();
}

const std::vector<Object*>& rootObjects() {
    return world().roots;
}

Object* findObject(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    std::size_t end = std::min(path.find('/'), path.size());
    for (Object* root : rootObjects()) {
        if (root->name != path.substr(0, end)) continue;
        // For `/Lobby/Door` the rest is `/Door`, and the dot makes it `./Door`; without the dot
        // `find` would take it as absolute and call back here. If this root lacks the path, the
        // next of the same name is tried.
        if (Object* found = root->find("." + std::string(path.substr(end)))) return found;
    }
    return nullptr;
}

std::vector<Object*> findTagged(std::string_view tag) {
    std::vector<Object*> found;
    for (Object* root : rootObjects()) {
        visitTree(*root, [&](Object& object) {
            if (object.activeInHierarchy() && object.tag == tag) found.push_back(&object);
        });
    }
    return found;
}

std::vector<Component*> allComponents(Search search) {
    std::vector<Component*> found;
    for (Object* root : rootObjects()) {
        // Tested here because the search below does not check the object it starts from.
        if (search == Search::Active && !root->active()) continue;
        std::vector<Component*> below = root->componentsBelow<Component>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace engine

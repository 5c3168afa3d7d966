#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class Component;
class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& typeOf();

/// With `Required`, a message that nobody takes gives an error line.
enum class Delivery { Optional, Required };
enum class Search { Active, All };
/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's hierarchy that carries components.
class Object final : public Entity {
public:
    /// A new, active, empty object in the running scene.
    static Object& create(std::string name, Object* parent = nullptr);
    ~Object() override;

    std::string name;
    std::string tag;
    int layer() const { return layerIndex; }
    void setLayer(int layer);
    std::string path() const;  ///< "/Lobby/Door"

    bool active() const { return isActive; }  ///< Its own switch.
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void setActive(bool active);

    Object* parent() const { return parentObject; }
    Object& root();
    /// Copy the list before doing anything to the children that could change it.
    const std::vector<Object*>& children() const { return childObjects; }
    Object& child(int index) const;
    void setParent(Object* parent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    void setSiblingIndex(int index);              ///< Clamped.
    bool isWithin(const Object& ancestor) const;  ///< Also true of itself.
    /// By a path from here ("Muzzle/Flash", "../Target") or from the root ("/Lobby"), inactive objects included.
    Object* find(std::string_view path);

    // The pose. A value that is not finite is refused by throwing.
    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    Vec3 localEuler() const { return toEuler(local.rotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 worldScale() const;  ///< The product of the scales up to the root.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }
    const Mat4& matrix() const;  ///< From its own space to the world's.
    Vec3 pointToWorld(Vec3 point) const { return Vec3(matrix() * Vec4(point, 1)); }
    Vec3 pointToLocal(Vec3 point) const;
    /// Changes whenever the world pose may have: a cheap way to notice that something moved.
    std::uint32_t poseVersion() const;
    /// Grows whenever any object starts to move or changes layer: while it stands, no pose version or layer has
    /// changed anywhere, and a pass over thousands of objects can be skipped.
    static std::uint64_t changesMade() { return changeCount; }
    /// Grows whenever any object is given another parent.
    static std::uint64_t parentChangesMade() { return parentChangeCount; }

    void translate(Vec3 alongOwnAxes) { setPosition(position() + rotation() * alongOwnAxes); }
    void rotate(Vec3 aboutOwnAxes) { setLocalRotation(local.rotation * fromEuler(aboutOwnAxes)); }
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 point, Vec3 up = worldUp);

    /// The new component wakes within the call if the object is active. Needs "engine/scene/describe/type.h".
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeOf<T>()));
    }
    Component& add(const TypeInfo& type);
    const std::vector<Component*>& components() const { return componentList; }

    /// The first that is a `T`, which may be a base class or an interface; null when there is none.
    template <class T>
    T* component() const {
        for (Component* candidate : componentList) {
            if (T* found = dynamic_cast<T*>(candidate)) return found;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& require() const {
        T* found = component<T>();
        if (!found) throwMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> components() const {
        return only<T>(componentList);
    }
    /// Its own and its descendants', parents first.
    template <class T>
    std::vector<T*> componentsBelow(Search search = Search::Active) const {
        return only<T>(allComponentsBelow(search));
    }
    template <class T>
    T* componentBelow(Search search = Search::Active) const {
        std::vector<T*> found = componentsBelow<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    /// Its own or its nearest ancestor's.
    template <class T>
    T* componentAbove() const {
        T* found = component<T>();
        return found || !parentObject ? found : parentObject->componentAbove<T>();
    }

    /// Reaches every component that describes the name, enabled or not. Tells whether any took it.
    bool send(std::string_view message, const Value& argument = {}, Delivery delivery = Delivery::Optional);
    /// Goes on to the active descendants.
    bool broadcast(std::string_view message, const Value& argument = {}, Delivery delivery = Delivery::Optional);

    /// The object's whole tree outlives scene loads.
    void makePersistent();
    bool persistent() const;
    /// The build index of its scene; -1 when it is persistent or a template's own copy.
    int sceneIndex() const;

    /// Gets no further frames, steps or contacts, and goes at the end of the frame.
    void destroy();
    void destroyAfter(float gameSeconds);
    /// Nothing more of it or its children runs, and references to them are empty at once.
    void destroyNow();
    /// Destroyed, or waiting for the end of the frame to be.
    bool doomed() const { return isDoomed; }

    static void describe(Type<Object>& type);

private:
    friend class World;
    friend class ObjectTree;
    friend class TreeBuilder;
    template <class T>
    friend std::vector<T*> findAll(Search);

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    Object() = default;

    template <class T>
    static std::vector<T*> only(const std::vector<Component*>& candidates) {
        std::vector<T*> found;
        for (Component* candidate : candidates) {
            if (T* match = dynamic_cast<T*>(candidate)) found.push_back(match);
        }
        return found;
    }
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    std::vector<Component*> allComponentsBelow(Search search) const;
    void collectComponents(Search search, std::vector<Component*>& into) const;

    static Object& make(std::string name, Object* parent);
    Component& attach(const TypeInfo& type);
    void link(Object* parent);
    void unlink();
    std::vector<Object*>* siblings() const;
    void updateActivity();
    void spreadActivity(std::vector<Component*>& affected);
    static void settleAll(const std::vector<Component*>& affected);
    void bury();
    bool deliver(std::string_view message, const Value& argument, bool toChildren);
    void markMoved();
    void updateWorldPose() const;

    // An object owns its children and components; the world or an `ObjectTree` owns the roots.
    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;
    std::vector<Component*> componentList;
    std::vector<std::unique_ptr<Component>> ownedComponents;
    std::unique_ptr<Object> self;  ///< Keeps it while it stands in a hierarchy.

    Pose local;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable std::uint32_t version = 0;
    mutable bool moved = true;
    int layerIndex = 0;
    static inline std::uint64_t changeCount = 0;
    static inline std::uint64_t parentChangeCount = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isInWorld = false;
    bool isPersistent = false;
    bool isDoomed = false;
    bool isDying = false;
};

/// Persistent ones included, in the order of the hierarchy.
const std::vector<Object*>& rootObjects();
/// By a path from the root, inactive objects included.
Object* findObject(std::string_view path);
/// Active objects only.
std::vector<Object*> findTagged(std::string_view tag);
std::vector<Component*> allComponents(Search search);

template <class T>
std::vector<T*> findAll(Search search) {
    return Object::only<T>(allComponents(search));
}

/// The first on an active object.
template <class T>
T* findFirst() {
    std::vector<T*> found = findAll<T>(Search::Active);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine

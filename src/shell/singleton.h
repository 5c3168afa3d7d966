#pragma once

#include "engine/scene/component.h"

/// Makes `self` the one in `instance`. When another holds that place, destroys `self`'s object at once and returns
/// false.
template <class T>
bool claimSingleton(engine::Ref<T>& instance, T& self) {
    if (instance) {
        self.object().destroyNow();
        return false;
    }
    instance = self;
    return true;
}

/// The same for one that outlives scene loads.
template <class T>
bool claimPersistentSingleton(engine::Ref<T>& instance, T& self) {
    if (!claimSingleton(instance, self)) return false;
    self.object().makePersistent();
    return true;
}

/// A component whose object stays only on the builds that it serves.
class BuildBound : public engine::Component {
public:
    bool allOverride = true;  ///< Stays on every build.
    bool pc = false;
    bool android = false;
    bool html5 = false;

    static void describe(engine::Type<BuildBound>& type);

protected:
    /// Destroys the object at once, and returns false, on a build that it does not serve.
    bool keepOnThisBuild();
};

/// Keeps its object across scene loads, unless another already holds its slot.
class Indestrutivel : public BuildBound {
public:
    bool Instancia_A = false;
    bool Instancia_B = false;

    static inline engine::Ref<Indestrutivel> instance, instance_A, instance_B;

    static void describe(engine::Type<Indestrutivel>& type);

private:
    void onWake() override;
};

/*
 * Decides on waking whether an object stays: it is destroyed on a build that it does not serve, or
 * when another already holds its slot.
 */
#include "shell/singleton.h"

#include "engine/engine.h"

using namespace engine;

bool BuildBound::keepOnThisBuild() {
    const PlatformInfo& info = platform().info;
    bool served = info.kind == PlatformKind::Browser ? html5 : info.kind == PlatformKind::Touch ? android : pc;
    if (allOverride || served || info.authoring) return true;
    object().destroyNow();
    return false;
}

void BuildBound::describe(Type<BuildBound>& type) {
    using T = BuildBound;
    type.members<&T::allOverride, &T::pc, &T::android, &T::html5>();
}

void Indestrutivel::onWake() {
    // The build test comes first, so that an object on its way out takes no slot. With both flags
    // set, Instancia_A wins.
    if (keepOnThisBuild())
        claimPersistentSingleton(Instancia_A ? instance_A : Instancia_B ? instance_B : instance, *this);
}

void Indestrutivel::describe(Type<Indestrutivel>& type) {
    using T = Indestrutivel;
    type.base<BuildBound>().members<&T::Instancia_A, &T::Instancia_B, &T::instance, &T::instance_A, &T::instance_B>();
}

/*
 * Registers the object type first, then the render, interface, physics and navigation types
 * through their own functions, and last the audio and animation components, all in one call.
 */
#include "engine/types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/describe/type.h"
#include "engine/ui/ui_types.h"

namespace engine {

void registerEngineTypes() {
    registerTypes<Object>();
    registerRenderTypes();
    registerUiTypes();
    registerPhysicsTypes();
    registerNavigationTypes();
    registerTypes<AudioSource, AudioListener, AudioRoom, Animator>();
}

}  // namespace engine

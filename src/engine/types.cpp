#include "engine/types.h"

#include "engine/scene/describe/type.h"

namespace engine {

void registerEngineTypes() {
    registerTypes<Object>();
}

}  // namespace engine

#include "app/component_types.h"

#include "engine/types.h"

void registerAllTypes() {
    engine::registerEngineTypes();
}

#pragma once

#include "engine/core/data.h"
#include "engine/scene/template.h"

namespace engine {

/// An object's description with every template, its children's too, written out and overridden.
Data expandTemplates(const Data& object);

/// Makes the objects of a scene file. Throws a `DataError`, and leaves nothing behind, when it is broken.
ObjectTree buildScene(const Data& scene);

/// Makes one object from an expanded description.
ObjectTree buildObject(const Data& object, bool prototype);

}  // namespace engine

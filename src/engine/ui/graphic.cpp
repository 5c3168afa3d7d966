/*
 * Describes the `color` and `blocksPointer` of a graphic, but not its `tint`.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe/type.h"

namespace engine {

void Graphic::describe(Type<Graphic>& type) {
    type.members<&Graphic::color, &Graphic::blocksPointer>();
}

}  // namespace engine

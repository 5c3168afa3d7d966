/*
 * Keeps the throw out of the header template, which needs just the declaration.
 */
#include "engine/core/list.h"

#include "engine/core/error.h"

namespace engine {

void throwOutOfRange(std::ptrdiff_t index, std::size_t size) {
    throw Error("index {} is outside a list of {}", index, size);
}

}  // namespace engine

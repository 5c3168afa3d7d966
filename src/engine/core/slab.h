#pragma once

#include <cstddef>

namespace engine::slab {

/// Memory for the many small things of a scene, in blocks of one size class each, so that what is made together lies
/// together and a pass over thousands of objects stays in the cache. Sizes above the largest class, and every size in
/// the sanitizer build (which must see each block on its own), go to the ordinary heap. Not for use across threads.
void* take(std::size_t size);
/// `size` is what was asked of `take`. The block goes back to its class for reuse, never to the system.
void give(void* memory, std::size_t size) noexcept;

}  // namespace engine::slab

#include "engine/core/slab.h"

#include <array>
#include <new>
#include <utility>

namespace engine::slab {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

constexpr std::size_t granule = 16;    // Bytes; every class is a multiple, which keeps blocks aligned.
constexpr std::size_t largest = 1024;  // Bytes; the largest pooled block.
constexpr std::size_t chunkBytes = 1 << 16;

struct Free {
    Free* next;
};

struct SizeClass {
    Free* free = nullptr;
    std::byte* fresh = nullptr;  ///< The untouched rest of the newest chunk, handed out in order.
    std::byte* freshEnd = nullptr;
};

using Pools = std::array<SizeClass, largest / granule>;

Pools& pools() {
    // Never freed, nor are its chunks: blocks may still be given back while statics are destroyed.
    static Pools* kept = new Pools;
    return *kept;
}

std::size_t classOf(std::size_t size) {
    return (size + granule - 1) / granule - 1;
}

}  // namespace

void* take(std::size_t size) {
    if (!pooled || size == 0 || size > largest) return ::operator new(size);
    SizeClass& sizeClass = pools()[classOf(size)];
    if (Free* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockBytes = (classOf(size) + 1) * granule;
    if (!sizeClass.fresh || blockBytes > static_cast<std::size_t>(sizeClass.freshEnd - sizeClass.fresh)) {
        auto* chunk = static_cast<std::byte*>(::operator new(chunkBytes, std::align_val_t(granule)));
        sizeClass.fresh = chunk;
        sizeClass.freshEnd = chunk + chunkBytes;
    }
    return std::exchange(sizeClass.fresh, sizeClass.fresh + blockBytes);
}

void give(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!pooled || size == 0 || size > largest) return ::operator delete(memory);
    SizeClass& sizeClass = pools()[classOf(size)];
    sizeClass.free = new (memory) Free{sizeClass.free};
}

}  // namespace engine::slab

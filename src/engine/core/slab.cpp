#include "engine/core/slab.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::slab {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

constexpr std::size_t granule = 16;    // Bytes; every class is a multiple, which keeps blocks aligned.
constexpr std::size_t largest = 1024;  // Bytes; the largest pooled block.
constexpr std::size_t firstChunkBytes = 1 << 16;
// A class's chunks double as it grows, up to the size of a huge page. Thousands of objects then lie on a few pages, and
// a pass over them does not keep missing the processor's table of pages.
constexpr std::size_t largestChunkBytes = 1 << 21;

struct Free {
    Free* next;
};

struct SizeClass {
    Free* free = nullptr;
    std::byte* fresh = nullptr;  ///< The untouched rest of the newest chunk, handed out in order.
    std::byte* freshEnd = nullptr;
    std::size_t nextChunkBytes = firstChunkBytes;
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

std::byte* newChunk(std::size_t bytes) {
#if defined(__linux__)
    if (bytes == largestChunkBytes) {
        void* chunk = ::operator new(bytes, std::align_val_t(bytes));
        madvise(chunk, bytes, MADV_HUGEPAGE);  // Only advice: without it the chunk is simply made of small pages.
        return static_cast<std::byte*>(chunk);
    }
#endif
    return static_cast<std::byte*>(::operator new(bytes, std::align_val_t(granule)));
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
        const std::size_t chunkBytes =
            std::exchange(sizeClass.nextChunkBytes, std::min(2 * sizeClass.nextChunkBytes, largestChunkBytes));
        sizeClass.fresh = newChunk(chunkBytes);
        sizeClass.freshEnd = sizeClass.fresh + chunkBytes;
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

#include "config/RecordPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define DORVANTE_RECORD_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORVANTE_RECORD_POOL 0
#endif
#endif
#ifndef DORVANTE_RECORD_POOL
#define DORVANTE_RECORD_POOL 1
#endif

namespace recordpool {

namespace {

    // Block sizes are multiples of the grain, which keeps every block aligned for any record.
    constexpr size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    constexpr size_t kLargest = 512;
    constexpr size_t kChunk = 64 * 1024;

    constexpr bool Pooled(size_t size)
    {
        return DORVANTE_RECORD_POOL && size != 0 && size <= kLargest;
    }

    constexpr size_t ClassOf(size_t size)
    {
        return (size - 1) / kGrain;
    }

    struct FreeBlock {
        FreeBlock* next;
    };

    // A chunk for the blocks of the calling thread. Chunks are never released: a block may be
    // dropped on another thread than the one that took it, or after that thread has finished.
    std::byte* NewChunk()
    {
        static std::mutex lock;
        // Never destroyed, for the same reason.
        static auto* const chunks = new std::vector<std::unique_ptr<std::byte[]>>;
        const std::lock_guard<std::mutex> hold(lock);
        chunks->emplace_back(new std::byte[kChunk]);
        return chunks->back().get();
    }

    // Each thread takes and releases blocks without a lock: free lists by size class, filled
    // from chunks carved from their start. A block released on another thread than the one
    // that took it joins that thread's lists. Blocks left on the lists of a finished thread
    // are not used again.
    struct CThreadPool {
        FreeBlock* free[ClassOf(kLargest) + 1];
        std::byte* next;
        std::byte* end;
    };
    // Constant-initialised and trivially destroyed, so that no access needs a guard.
    thread_local constinit CThreadPool t_pool {};

    void* Take(size_t size)
    {
        const size_t sizeClass = ClassOf(size);
        if (FreeBlock* block = t_pool.free[sizeClass]) {
            t_pool.free[sizeClass] = block->next;
            return block;
        }
        const size_t bytes = (sizeClass + 1) * kGrain;
        // The rest of the chunk before (less than the largest block) is left unused.
        if (size_t(t_pool.end - t_pool.next) < bytes) {
            t_pool.next = NewChunk();
            t_pool.end = t_pool.next + kChunk;
        }
        void* block = t_pool.next;
        t_pool.next += bytes;
        return block;
    }

    void Give(void* block, size_t size) noexcept
    {
        const size_t sizeClass = ClassOf(size);
        t_pool.free[sizeClass] = new (block) FreeBlock { t_pool.free[sizeClass] };
    }

} // namespace

void* Allocate(size_t size)
{
    if (!Pooled(size))
        return ::operator new(size);
    return Take(size);
}

void Release(void* block, size_t size) noexcept
{
    if (!block)
        return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    Give(block, size);
}

} // namespace recordpool

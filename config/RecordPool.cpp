#include "config/RecordPool.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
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

    // The pool's lock. Its hold is a few instructions, far shorter than a mutex's own work, so a
    // waiting thread spins, yielding its turn.
    class CSpinLock {
    public:
        void lock()
        {
            while (m_held.exchange(true, std::memory_order_acquire))
                std::this_thread::yield();
        }
        void unlock() { m_held.store(false, std::memory_order_release); }

    private:
        std::atomic<bool> m_held { false };
    };

    // Free lists by size class, filled from chunks carved from their start. Records may be made
    // and dropped on any thread, so each step holds the pool's lock.
    class CPool {
    public:
        void* Allocate(size_t size)
        {
            const size_t sizeClass = ClassOf(size);
            const std::lock_guard<CSpinLock> lock(m_lock);
            if (FreeBlock* block = m_free[sizeClass]) {
                m_free[sizeClass] = block->next;
                return block;
            }
            const size_t bytes = (sizeClass + 1) * kGrain;
            if (size_t(m_end - m_next) < bytes)
                NewChunk();
            void* block = m_next;
            m_next += bytes;
            return block;
        }

        void Release(void* block, size_t size) noexcept
        {
            const size_t sizeClass = ClassOf(size);
            const std::lock_guard<CSpinLock> lock(m_lock);
            m_free[sizeClass] = new (block) FreeBlock { m_free[sizeClass] };
        }

    private:
        // The rest of the chunk before (less than the largest block) is left unused.
        void NewChunk()
        {
            m_chunks.emplace_back(new std::byte[kChunk]);
            m_next = m_chunks.back().get();
            m_end = m_next + kChunk;
        }

        CSpinLock m_lock;
        FreeBlock* m_free[ClassOf(kLargest) + 1] = {};
        std::byte* m_next = nullptr;
        std::byte* m_end = nullptr;
        std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    };

    // Never destroyed: a record held by a static object may be dropped after the statics of
    // this file are gone.
    CPool& Pool()
    {
        static CPool* const pool = new CPool;
        return *pool;
    }

} // namespace

void* Allocate(size_t size)
{
    if (!Pooled(size))
        return ::operator new(size);
    return Pool().Allocate(size);
}

void Release(void* block, size_t size) noexcept
{
    if (!block)
        return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    Pool().Release(block, size);
}

} // namespace recordpool

#include "config/RecordPool.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kClasses = CRecordPool::kLargest / CRecordPool::kGrain;
constexpr std::size_t kSlabBytes = 16384;

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= CRecordPool::kGrain);

struct FreeBlock {
    FreeBlock* next;
};

// The free blocks of one thread, by size class. A block freed on another thread than the one
// that made it joins that thread's lists; the slabs are never given back, so it stays valid.
thread_local FreeBlock* t_free[kClasses] = {};

std::size_t ClassOf(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / CRecordPool::kGrain;
}

// Carves a new slab into blocks of the class, the lowest address first in the list, so that
// records made one after another lie one after another.
void Refill(std::size_t sizeClass)
{
    const std::size_t blockBytes = (sizeClass + 1) * CRecordPool::kGrain;
    char* slab = static_cast<char*>(::operator new(kSlabBytes));
    FreeBlock* head = t_free[sizeClass];
    for (std::size_t offset = (kSlabBytes / blockBytes) * blockBytes; offset >= blockBytes;) {
        offset -= blockBytes;
        auto* block = reinterpret_cast<FreeBlock*>(slab + offset);
        block->next = head;
        head = block;
    }
    t_free[sizeClass] = head;
}

} // namespace

void* CRecordPool::Allocate(std::size_t size)
{
    if (!kPooled || size > kLargest)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (!t_free[sizeClass])
        Refill(sizeClass);
    FreeBlock* block = t_free[sizeClass];
    t_free[sizeClass] = block->next;
    return block;
}

void CRecordPool::Release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!kPooled || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = t_free[sizeClass];
    t_free[sizeClass] = freed;
}

bool CRecordPool::IsPooled()
{
    return kPooled;
}

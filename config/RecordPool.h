#pragma once

#include <cstddef>

// The memory of the configuration's records. Opening a file makes a heap record for each of
// its thousands of lines, and the configuration it replaces frees as many; the general heap
// spends more on that than the parse of a line does. The pool keeps a list of free blocks for
// each size class (a multiple of kGrain up to kLargest bytes), per thread, and carves new
// blocks from slabs that stay with the program for its life: a freed block is always taken
// again by the next record of its size class. Larger requests go to the general heap.
//
// Under AddressSanitizer every request goes to the general heap, so that a use after free or
// an overrun of a record is still caught.
class CRecordPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 512;

    // A block of at least size bytes, aligned to kGrain.
    static void* Allocate(std::size_t size);
    // Gives back a block that Allocate returned for the same size.
    static void Release(void* block, std::size_t size) noexcept;
    // FALSE when every request goes to the general heap.
    static bool IsPooled();
};

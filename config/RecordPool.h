#pragma once

#include <cstddef>

// Memory for records. An open makes a record for each line of the file, and closing it or the
// next open drops them all again, thousands at a time. Blocks of the records' sizes are kept on
// free lists and handed out again, which costs far less than a general allocation and release
// for each. Memory once taken for records stays with them for the next ones; it is not given
// back. Larger blocks, and every block in the sanitizer builds (which must see each allocation
// to catch a use after release), come from the general allocator.
namespace recordpool {

void* Allocate(size_t size);
// Releases a block that Allocate gave for the same size.
void Release(void* block, size_t size) noexcept;

} // namespace recordpool

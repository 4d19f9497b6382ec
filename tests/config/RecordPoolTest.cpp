#include "config/RecordPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"

namespace {

struct Block {
    void* address;
    size_t size;
    unsigned char pattern;
};

TEST(RecordPoolTest, BlocksOfEverySizeAreAlignedAndKeepTheirBytes)
{
    std::vector<Block> blocks;
    unsigned char pattern = 1;
    for (size_t size = 1; size <= CRecordPool::kLargest + 64; size += 5) {
        for (int copy = 0; copy < 3; ++copy, ++pattern) {
            void* address = CRecordPool::Allocate(size);
            ASSERT_NE(address, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(address) % CRecordPool::kGrain, 0u) << size;
            std::memset(address, pattern, size);
            blocks.push_back({ address, size, pattern });
        }
    }
    // Every block still holds what was written into it: none overlaps another.
    for (const Block& block : blocks) {
        const auto* bytes = static_cast<const unsigned char*>(block.address);
        for (size_t i = 0; i < block.size; ++i)
            ASSERT_EQ(bytes[i], block.pattern) << "block of " << block.size << " bytes, byte " << i;
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        CRecordPool::Release(it->address, it->size);
}

// A record deleted through the base class gives its block back under its own size, so the next
// record of the same class takes that block again, and one of another size does not.
TEST(RecordPoolTest, RecordDeletedThroughItsBaseIsReusedByItsOwnClass)
{
    if (!CRecordPool::IsPooled())
        GTEST_SKIP() << "every record comes from the general heap under AddressSanitizer";
    std::unique_ptr<CConfigRecord> source = std::make_unique<CRouterSrcRec>();
    const void* address = source.get();
    source.reset();
    auto attribute = std::make_unique<CRouterSrcAttrRec>();
    EXPECT_NE(static_cast<const void*>(attribute.get()), address);
    auto again = std::make_unique<CRouterSrcRec>();
    EXPECT_EQ(static_cast<const void*>(again.get()), address);
}

} // namespace

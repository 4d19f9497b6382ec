#include "config/RecordPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Block {
    void* p;
    size_t size;
};

// Fills each block with a pattern of its own and checks it: blocks that overlapped would
// overwrite each other's.
void Fill(const Block& b)
{
    std::memset(b.p, int(reinterpret_cast<uintptr_t>(b.p) & 0xFF), b.size);
}

bool Intact(const Block& b)
{
    const auto* bytes = static_cast<const unsigned char*>(b.p);
    for (size_t i = 0; i < b.size; ++i)
        if (bytes[i] != (reinterpret_cast<uintptr_t>(b.p) & 0xFF))
            return false;
    return true;
}

} // namespace

// Blocks of every size, the pooled ones and the larger ones, are aligned, never overlap and
// can all be released and taken again.
TEST(RecordPool, BlocksOfEverySizeAreAlignedAndApart)
{
    for (int round = 0; round < 2; ++round) {
        std::vector<Block> blocks;
        for (size_t size = 1; size <= 1100; size += 7)
            for (int copy = 0; copy < 3; ++copy)
                blocks.push_back({ recordpool::Allocate(size), size });
        for (const Block& b : blocks) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(b.p) % alignof(std::max_align_t), 0u);
            Fill(b);
        }
        for (const Block& b : blocks)
            ASSERT_TRUE(Intact(b)) << b.size;
        for (const Block& b : blocks)
            recordpool::Release(b.p, b.size);
    }
    recordpool::Release(nullptr, 8);
}

// Threads that take and release blocks at once never get the same block.
TEST(RecordPool, ThreadsGetBlocksOfTheirOwn)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (size_t t = 0; t < failures.size(); ++t)
        threads.emplace_back([t, &failures] {
            for (int round = 0; round < 200; ++round) {
                std::vector<Block> blocks;
                for (size_t size = 16; size <= 256; size += 16)
                    blocks.push_back({ recordpool::Allocate(size), size });
                for (const Block& b : blocks)
                    Fill(b);
                for (const Block& b : blocks) {
                    failures[t] += Intact(b) ? 0 : 1;
                    recordpool::Release(b.p, b.size);
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int failed : failures)
        EXPECT_EQ(failed, 0);
}

// A steady frame and a finger's move allocate nothing: this binary counts every operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "hosts/headless/headless_host.h"
#include "screens/Add_Sauce_4_play_area.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// The allocations made while `work` runs.
template <class Work>
long allocationsDuring(Work work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

class SteadyAllocations : public ::testing::Test {
protected:
    void SetUp() override {
        host.launch();
        host.engine().scenes().replaceScene(Add_Sauce_4_play_area::createScene());
        host.advanceFrames(1);
        ASSERT_NE(host.screen<Add_Sauce_4_play_area>(), nullptr);
        // Long enough for the hint to come and go once, so its first showing is not counted.
        host.wait(20);
        host.clearTrace();
    }
    headless::HeadlessHost host{PK_ASSETS_DIR};
};

TEST_F(SteadyAllocations, TenMinutesOfAStationAllocateNothing) {
    EXPECT_EQ(allocationsDuring([this] { host.advanceFrames(600 * 60); }), 0);
}

TEST_F(SteadyAllocations, APaintingStrokeAllocatesNothingPerMove) {
    host.down(630, 95);  // the sauce tool
    // The finger sweeps the dough row by row; the first sweep works out the dot stamps it needs, and
    // the second, over the same points, must find everything in place.
    auto sweep = [this] {
        float x = 250, y = 150;
        for (int i = 0; i < 600; ++i) {
            x += 7.375f;
            if (x > 500) {
                x = 250;
                y += 11.125f;
            }
            host.move(x, y);
            host.advanceFrames(1);
        }
    };
    sweep();
    EXPECT_EQ(allocationsDuring(sweep), 0);
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

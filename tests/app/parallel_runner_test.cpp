// Work spread over threads, results taken in the order of the items.

#include "app/parallel_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace varpu::app {
namespace {

TEST(ParallelRunnerTest, ResultsComeInTheOrderOfTheItemsWhateverFinishedFirst) {
  // One job forces a serial run, 4 makes the threads share the items, and 64 asks for more threads
  // than the 40 items can use.
  for (unsigned jobs : {1u, 4u, 64u}) {
    constexpr std::size_t kCount = 40;
    // Workers write to separate elements without a lock, and the ready callback reads them
    // unlocked too. Both it and the push into order rely on RunInOrder finishing an item's work
    // before its ready call and never overlapping two ready calls.
    std::vector<int> results(kCount, -1);
    std::vector<std::size_t> order;
    std::atomic<int> running{0}, mostAtOnce{0};
    RunInOrder(
        kCount, jobs,
        [&](std::size_t i) {
          const int now = ++running;
          // A failed exchange reloads seen with the current maximum, so the loop ends once now is
          // stored or another thread has recorded at least as much.
          for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {
          }
          // The first items take longest, so later ones finish before them.
          std::this_thread::sleep_for(std::chrono::milliseconds(i < 4 ? 30 : 1));
          results[i] = static_cast<int>(i * i);
          --running;
        },
        [&](std::size_t i) {
          EXPECT_EQ(results[i], static_cast<int>(i * i)) << "ready before its work was done";
          order.push_back(i);
        });
    ASSERT_EQ(order.size(), kCount);
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(order[i], i);
    EXPECT_LE(mostAtOnce.load(), static_cast<int>(jobs));
    if (jobs > 1) {
      EXPECT_GT(mostAtOnce.load(), 1) << "nothing ran in parallel";
    }
  }
}

TEST(ParallelRunnerTest, NoItemsCallNothing) {
  bool called = false;
  RunInOrder(
      0, 8, [&](std::size_t) { called = true; }, [&](std::size_t) { called = true; });
  EXPECT_FALSE(called);
}

TEST(ParallelRunnerTest, AFailedItemIsThrownToTheCallerAndNoLaterItemIsReady) {
  std::vector<std::size_t> ready;
  EXPECT_THROW(RunInOrder(
                   100, 4,
                   [](std::size_t i) {
                     if (i == 5) throw std::runtime_error("out of memory");
                   },
                   [&](std::size_t i) { ready.push_back(i); }),
               std::runtime_error);
  // Item 5 throws, so at most items 0 to 4 can be ready. Fewer is also right, as the failure may
  // come before they are handed over.
  ASSERT_LE(ready.size(), 5u);
  for (std::size_t i = 0; i < ready.size(); ++i) EXPECT_EQ(ready[i], i);
}

}  // namespace
}  // namespace varpu::app

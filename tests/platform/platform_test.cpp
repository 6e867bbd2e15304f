#include "platform/platform.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace varpu::platform {
namespace {

// Hands out one queued input state per poll and notes what the platform asks of it.
class RecordingBackend : public Backend {
 public:
  std::deque<std::string> keysPerPoll;  // bytes added to the buffer at each poll
  std::deque<int> buttonsPerPoll;
  int polls = 0, idles = 0, warps = 0, warpX = -1, warpY = -1, delayed = 0;
  int quietAfterEach = 0;         // the quiet polls each poll answers
  std::vector<bool> pointerSeen;  // pointerVisible at each poll that came

  int Poll(InputState& input, const Screen&, bool pointerVisible) override {
    ++polls;
    pointerSeen.push_back(pointerVisible);
    if (!keysPerPoll.empty()) {
      for (char c : keysPerPoll.front()) input.keys.push_back(static_cast<unsigned char>(c));
      keysPerPoll.pop_front();
    }
    if (!buttonsPerPoll.empty()) {
      input.mouse.buttons = buttonsPerPoll.front();
      buttonsPerPoll.pop_front();
    }
    return quietAfterEach;
  }
  void Idle() override { ++idles; }
  void Delay(int ms, InputState&, const Screen&, bool) override { delayed += ms; }
  std::uint64_t Milliseconds() override { return 1234; }
  void WarpPointer(int x, int y) override { ++warps, warpX = x, warpY = y; }
};

TEST(Platform, ReadKeyWaitsAndGivesZeroThenTheScanCode) {
  RecordingBackend backend;
  backend.keysPerPoll = {"", "", std::string("\0\x48", 2), "a"};
  Platform platform(backend);
  EXPECT_EQ(platform.ReadKey(), 0);
  EXPECT_EQ(backend.polls, 3);  // waited through the empty polls
  EXPECT_TRUE(platform.KeyPressed());
  EXPECT_EQ(platform.ReadKey(), 72);
  EXPECT_EQ(platform.ReadKey(), 'a');
}

TEST(Platform, FlushKeysDiscardsEverythingWaiting) {
  RecordingBackend backend;
  backend.keysPerPoll = {"abc", "de"};
  Platform platform(backend);
  ASSERT_TRUE(platform.KeyPressed());
  platform.FlushKeys();  // polls once more, then empties the buffer
  EXPECT_FALSE(platform.KeyPressed());
}

TEST(Platform, IdlesOnlyWhenPollingAgainAndAgainWithoutDrawing) {
  RecordingBackend backend;
  Platform platform(backend);
  platform.screen().Bar(0, 0, 5, 5);
  // A busy step: drawing, then one look at the keys and one at the mouse.
  for (int step = 0; step < 5; ++step) {
    platform.screen().Bar(0, 0, 5, 5);
    platform.KeyPressed();
    platform.MouseX();
  }
  EXPECT_EQ(backend.idles, 0);
  // Waiting: poll after poll with nothing drawn.
  for (int poll = 0; poll < 5; ++poll) platform.KeyPressed();
  EXPECT_GE(backend.idles, 3);
  const int waiting = backend.idles;
  backend.keysPerPoll = {"x"};
  platform.KeyPressed();  // a key came: no idling
  EXPECT_EQ(backend.idles, waiting);
}

TEST(Platform, MouseCounterRule) {
  RecordingBackend backend;
  Platform platform(backend);
  EXPECT_FALSE(platform.PointerVisible());  // hidden until first shown
  platform.MouseCursor(true);
  EXPECT_TRUE(platform.PointerVisible());
  platform.MouseCursor(true);  // never above zero: one hide hides again
  platform.MouseCursor(false);
  EXPECT_FALSE(platform.PointerVisible());
  platform.MouseCursor(false);
  platform.MouseCursor(true);  // two hides need two shows
  EXPECT_FALSE(platform.PointerVisible());
  platform.MouseCursor(true);
  EXPECT_TRUE(platform.PointerVisible());
  platform.MouseReset();
  EXPECT_FALSE(platform.PointerVisible());
  EXPECT_EQ(platform.MouseX(), 320);
  EXPECT_EQ(platform.MouseY(), 175);
}

TEST(Platform, SetPosWarpsThePointerAndEachReadPollsAfresh) {
  RecordingBackend backend;
  Platform platform(backend);
  platform.MouseSetPos(100, 6);
  EXPECT_EQ(backend.warps, 1);
  EXPECT_EQ(backend.warpX, 100);
  EXPECT_EQ(backend.warpY, 6);
  const int polls = backend.polls;
  EXPECT_EQ(platform.MouseX(), 100);
  EXPECT_EQ(platform.MouseY(), 6);
  EXPECT_EQ(backend.polls, polls + 2);
}

TEST(Platform, ButtonTestsWantExactlyTheButtons) {
  RecordingBackend backend;
  backend.buttonsPerPoll = {0, 1, 2, 3, 3};
  Platform platform(backend);
  EXPECT_FALSE(platform.MouseButtonIs(1));  // no mouse activity: no button
  EXPECT_TRUE(platform.MouseButtonIs(1));
  EXPECT_TRUE(platform.MouseButtonIs(2));
  EXPECT_FALSE(platform.MouseButtonIs(1));  // both down counts as neither
  EXPECT_FALSE(platform.MouseButtonIs(2));
}

// A backend that would not look at anything for a while is not asked, except
// to see a change of the pointer, and after waiting.
TEST(Platform, QuietPollsSkipTheBackendUntilSomethingChanges) {
  RecordingBackend backend;
  backend.quietAfterEach = 3;
  Platform platform(backend);
  const auto busyPolls = [&](int count) {
    for (int i = 0; i < count; ++i) {
      platform.screen().Bar(0, 0, 5, 5);  // drawing between polls: no idling
      platform.KeyPressed();
    }
  };
  busyPolls(8);
  EXPECT_EQ(backend.polls, 2);  // the 1st and the 5th
  backend.keysPerPoll = {"k"};
  busyPolls(4);  // the 9th comes, and brings the key
  EXPECT_EQ(backend.polls, 3);
  EXPECT_EQ(platform.ReadKey(), 'k');

  busyPolls(1);  // comes, and three quiet ones are to follow
  EXPECT_EQ(backend.polls, 4);
  platform.MouseCursor(true);  // the pointer shows: the next poll comes after all
  busyPolls(1);
  EXPECT_EQ(backend.polls, 5);
  EXPECT_EQ(backend.pointerSeen, (std::vector<bool>{false, false, false, false, true}));

  platform.Delay(5);  // after a delay, too
  busyPolls(1);
  EXPECT_EQ(backend.polls, 6);
  for (int i = 0; i < 4; ++i) platform.KeyPressed();  // waiting: idles, and every poll after comes
  EXPECT_GE(backend.idles, 1);
  const int polls = backend.polls, idles = backend.idles;
  platform.KeyPressed();
  EXPECT_EQ(backend.polls, polls + 1);
  EXPECT_EQ(backend.idles, idles + 1);
}

TEST(Platform, DelayAndClockGoThroughTheBackend) {
  RecordingBackend backend;
  Platform platform(backend);
  platform.Delay(40);
  platform.Delay(0);
  EXPECT_EQ(backend.delayed, 40);
  EXPECT_EQ(platform.Milliseconds(), 1234u);
  platform.FixClock({1997, 2, 14, 12, 30, 5});
  const ClockReading now = platform.Now();
  EXPECT_EQ(now.year, 1997);
  EXPECT_EQ(now.seconds, 5);
}

}  // namespace
}  // namespace varpu::platform

namespace varpu::platform {
namespace {

TEST(KeyBuffer, HoldsFifteenBytesAndTakesATwoByteKeyWholeOrNotAtAll) {
  InputState input;
  for (int i = 0; i < 14; ++i) EXPECT_TRUE(PushKeyBytes(input, "a"));
  EXPECT_FALSE(PushKeyBytes(input, std::string("\0\x48", 2)));  // one byte left
  EXPECT_EQ(input.keys.size(), 14u);
  EXPECT_TRUE(PushKeyBytes(input, "b"));
  EXPECT_FALSE(PushKeyBytes(input, "c"));
  EXPECT_FALSE(PushKeyBytes(input, ""));
  EXPECT_EQ(input.keys.size(), kKeyBufferSize);
  EXPECT_EQ(input.keys.back(), 'b');
}

}  // namespace
}  // namespace varpu::platform

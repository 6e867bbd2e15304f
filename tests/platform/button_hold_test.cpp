// A quick click's press holds for some polls before its release shows; a slow
// one is released at once.

#include "platform/button_hold.h"

#include <gtest/gtest.h>

namespace varpu::platform {
namespace {

constexpr int kHold = ButtonHold::kPollsAPressHolds;

// Polls until the buttons change or `most` polls have passed; returns how many.
int PollsUntilChange(ButtonHold& hold, int& buttons, int most) {
  const int before = buttons;
  for (int polls = 1; polls <= most; ++polls) {
    hold.StartPoll(buttons);
    if (buttons != before) return polls;
  }
  return most + 1;
}

TEST(ButtonHold, AQuickClickHoldsItsPressThenReleases) {
  ButtonHold hold;
  int buttons = 0;
  hold.Press(buttons, 1);
  hold.Release(buttons, 1);  // in the same batch
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(PollsUntilChange(hold, buttons, 2 * kHold), kHold);
  EXPECT_EQ(buttons, 0);
}

TEST(ButtonHold, ASlowClickIsReleasedAtOnce) {
  ButtonHold hold;
  int buttons = 0;
  hold.Press(buttons, 2);
  EXPECT_EQ(PollsUntilChange(hold, buttons, kHold), kHold + 1);  // held down: no change
  hold.Release(buttons, 2);
  EXPECT_EQ(buttons, 0);
}

TEST(ButtonHold, PressingAgainKeepsTheButtonDownAndEachButtonHoldsOnItsOwn) {
  ButtonHold hold;
  int buttons = 0;
  hold.Press(buttons, 1);
  hold.Release(buttons, 1);
  hold.Press(buttons, 1);  // down, up, down in one batch: it is down
  EXPECT_EQ(PollsUntilChange(hold, buttons, 2 * kHold), 2 * kHold + 1);
  EXPECT_EQ(buttons, 1);

  for (int i = 0; i < kHold - 2; ++i) hold.StartPoll(buttons);
  hold.Press(buttons, 2);
  hold.Release(buttons, 2);
  hold.Release(buttons, 1);  // the left one has long held: released now
  EXPECT_EQ(buttons, 2);
  hold.Press(buttons, 4);  // a middle button changes nothing
  EXPECT_EQ(PollsUntilChange(hold, buttons, 2 * kHold), kHold);
  EXPECT_EQ(buttons, 0);
}

}  // namespace
}  // namespace varpu::platform

// The wait for a key or a click: one click answers exactly one wait.

#include <string>
#include <vector>

#include "common/key_codes.h"
#include "shell/message_box.h"
#include "shell/shell_fixture.h"

namespace varpu::test {
namespace {

constexpr int kLeft = 1, kRight = 2, kBoth = 3;

// A step of the hand: a key, or the buttons held for some polls.
struct Hand {
  int buttons;  // -1: the key
  int polls;
  unsigned char key = 0;
};
Hand Held(int buttons, int polls = 16) { return {buttons, polls}; }
Hand Typed(unsigned char key) { return {-1, 0, key}; }
// Up for one round of the wait, which looks at the keyboard and then the buttons.
const Hand kReleased = Held(0, 2);

struct WaitCase {
  const char* name;
  std::vector<Hand> hand;
  std::vector<unsigned char> answers;  // of waits one after another
};

class WaitTest : public ShellTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, AnswersOneWaitPerClick) {
  for (const Hand& h : GetParam().hand) {
    if (h.buttons < 0) backend_.Key(h.key);
    else backend_.Mouse(100, 100, h.buttons, h.polls);
  }
  std::vector<unsigned char> answers;
  for (std::size_t i = 0; i < GetParam().answers.size(); ++i)
    answers.push_back(WaitKeyOrClick(*platform_));
  EXPECT_EQ(answers, GetParam().answers);
  // A click answers at its release, not at its press.
  const unsigned char last = answers.back();
  if (last == kEnter || last == kEsc) {
    EXPECT_EQ(platform_->MousePosition().buttons, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, WaitTest,
    ::testing::Values(
        WaitCase{"LeftClickIsEnter", {kReleased, Held(kLeft), kReleased}, {kEnter}},
        WaitCase{"RightClickIsEsc", {kReleased, Held(kRight), kReleased}, {kEsc}},
        WaitCase{
            "OneClickThenAKey", {kReleased, Held(kLeft), kReleased, Typed('k')}, {kEnter, 'k'}},
        WaitCase{"ALongHoldAnswersOnce",
                 {kReleased, Held(kLeft, 5000), kReleased, Typed('k')},
                 {kEnter, 'k'}},
        WaitCase{"ButtonDownAtTheStartMustBeReleasedFirst",
                 {Held(kLeft), kReleased, Held(kRight), kReleased},
                 {kEsc}},
        WaitCase{"BothTogetherCountAsNeither",
                 {kReleased, Held(kBoth), Held(kLeft), kReleased, Held(kRight), kReleased},
                 {kEsc}},
        WaitCase{"SecondButtonJoiningVoidsThePress",
                 {kReleased, Held(kLeft), Held(kBoth), kReleased, Held(kRight), kReleased},
                 {kEsc}},
        WaitCase{"KeyAnswersWhileAButtonIsHeld", {Held(kLeft), Typed('a')}, {'a'}},
        WaitCase{"ArrowKeyGivesItsZeroFirst", {Typed(0), Typed(scan::kUp)}, {0, scan::kUp}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace varpu::test

// Message boxes, the commentary popup and the rest reminder: what they show while
// open, the answer they give, and the screen they leave behind.

#include "common/cp437_literal.h"
#include "shell/machine_boxes.h"
#include "shell/message_box.h"
#include "shell/shell_fixture.h"
#include "shell/title.h"

namespace varpu::test {
namespace {

class PopupTest : public ShellTest {};

// Looks at the box while it waits: the backend samples the probes at every poll.
class ProbingBackend : public ScriptedBackend {
 public:
  std::vector<std::pair<int, int>> probes;
  std::vector<std::vector<int>> samples;
  void Poll(platform::InputState& input, const platform::Screen& screen, bool visible) override {
    auto& sample = samples.emplace_back();
    for (auto [x, y] : probes) sample.push_back(screen.GetPixel(x, y));
    ScriptedBackend::Poll(input, screen, visible);
  }
  bool Saw(const std::vector<int>& colours) const {
    for (const auto& s : samples)
      if (s == colours) return true;
    return false;
  }
};

TEST(MessageBoxProbe, RedBoxWithShadowWhileWaiting) {
  ProbingBackend backend;
  auto platform = std::make_unique<platform::Platform>(backend);
  platform->screen().SetFillColor(3);
  platform->screen().Bar(0, 0, platform::kMaxX, platform::kMaxY);
  // " Käännä ensin. " without its leading space: 14 characters, w = 112,
  // the box (254, 265)-(384, 295) with a second outline to (385, 296), its shadow
  // to (389, 300).
  backend.probes = {{257, 268}, {380, 292}, {254, 280}, {388, 298}, {250, 280}, {320, 302}};
  backend.Key('x');
  const unsigned char answer = ShowMessageBox(*platform, 4, 15, " Käännä ensin. "_cp437);
  EXPECT_EQ(answer, 'x');
  EXPECT_TRUE(backend.Saw({4, 4, 15, 8, 3, 3}));
  EXPECT_EQ(platform->screen().GetPixel(257, 268), 3);
}

TEST_F(PopupTest, MessageBoxRestoresTheScreenAndALeftClickAnswers) {
  PaintPattern();
  const auto before = Page();
  backend_.Mouse(10, 10, 0, 1);
  backend_.Mouse(10, 10, 1, 16);
  backend_.Mouse(10, 10, 0, 1);
  EXPECT_EQ(ShowMessageBox(*platform_, 15, 4, "Tiedot"), kEnter);
  EXPECT_EQ(Page(), before);
}

TEST_F(PopupTest, EmptyBoxRestoresTheScreenAndARightClickAnswers) {
  PaintPattern();
  const auto before = Page();
  backend_.Mouse(10, 10, 0, 1);
  backend_.Mouse(10, 10, 2, 16);
  backend_.Mouse(10, 10, 0, 1);
  EXPECT_EQ(ShowMessageBox(*platform_, 15, 4, "   "), kEsc);  // an empty box
  EXPECT_EQ(Page(), before);
}

TEST_F(PopupTest, ArrowKeyAnswersWithItsZeroAndLeavesTheScanCode) {
  backend_.Scan(scan::kUp);
  EXPECT_EQ(ShowMessageBox(*platform_, 4, 15, "Virhe"), 0);
  ASSERT_TRUE(platform_->KeyPressed());
  EXPECT_EQ(platform_->ReadKey(), scan::kUp);
}

TEST_F(PopupTest, MessageWiderThanTheScreenDrawsAndRestoresWithinIt) {
  PaintPattern();
  const auto before = Page();
  backend_.Key(kEnter);
  ShowMessageBox(*platform_, 4, 15, std::string(90, 'W'));
  EXPECT_EQ(Page(), before);
}

TEST(CommentaryProbe, PopupWiderThanTheScreenStaysOnIt) {
  ProbingBackend backend;
  auto platform = std::make_unique<platform::Platform>(backend);
  platform->screen().SetFillColor(3);
  platform->screen().Bar(0, 0, platform::kMaxX, platform::kMaxY);
  const auto before = platform->screen().GetImage(0, 0, platform::kMaxX, platform::kMaxY);
  // Cut to 76 characters the texts are 608 pixels wide: the face spans x 6..632,
  // its outline in the menu colour at x 6.
  backend.probes = {{6, 300}, {630, 300}, {3, 300}};
  backend.Key(kEsc);
  const Settings settings;
  const std::string instruction(70, 'I');
  const std::string text = "   " + std::string(120, 'T');
  EXPECT_EQ(ShowCommentaryPopup(*platform, settings, instruction, text), kEsc);
  EXPECT_TRUE(backend.Saw({settings.menuColor, settings.panelColor, 3}));
  const auto after = platform->screen().GetImage(0, 0, platform::kMaxX, platform::kMaxY);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(PopupTest, RestReminderRestoresTheScreenEveryTimeAndKeepsTheAnswer) {
  PaintPattern();
  const auto before = Page();
  for (unsigned char key : {' ', 'l'}) {
    backend_.Key(key);
    ShowRestReminder(*shell_);
    EXPECT_EQ(Page(), before);
    EXPECT_EQ(shell_->session.lastKey, key);
  }
}

}  // namespace
}  // namespace varpu::test

// Message boxes, the commentary popup and the rest reminder: what they show while
// open, the answer they give, and the screen they leave behind.

#include "common/cp437_literal.h"
#include "common/key_codes.h"
#include "shell/commentary_popup.h"
#include "shell/message_box.h"
#include "shell/popup_lines.h"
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
  int Poll(platform::InputState& input, const platform::Screen& screen, bool visible) override {
    auto& sample = samples.emplace_back();
    for (auto [x, y] : probes) sample.push_back(screen.GetPixel(x, y));
    return ScriptedBackend::Poll(input, screen, visible);
  }
  bool Saw(const std::vector<int>& colors) const {
    for (const auto& s : samples)
      if (s == colors) return true;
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

TEST(CommentaryProbe, LongSentenceTakesMoreLinesAndStaysOnTheScreen) {
  ProbingBackend backend;
  auto platform = std::make_unique<platform::Platform>(backend);
  platform->screen().SetFillColor(3);
  platform->screen().Bar(0, 0, platform::kMaxX, platform::kMaxY);
  const auto before = platform->screen().GetImage(0, 0, platform::kMaxX, platform::kMaxY);
  // 120 characters without a blank: lines of 76 and 44 under the instruction, 608
  // pixels wide. The face spans x 6..632 and grows up by one line, to y 250.
  backend.probes = {{6, 300}, {630, 300}, {3, 300}, {100, 250}, {100, 253}, {100, 248}};
  backend.Key(kEsc);
  const WindowColors colors;
  const std::string instruction(70, 'I');
  const std::string text = "   " + std::string(120, 'T');
  EXPECT_EQ(ShowCommentaryPopup(*platform, colors, instruction, text), kEsc);
  const int menu = colors.menuColor, face = colors.panelColor;
  EXPECT_TRUE(backend.Saw({menu, face, 3, menu, face, 3}));
  const auto after = platform->screen().GetImage(0, 0, platform::kMaxX, platform::kMaxY);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST(MessageBoxProbe, LongTextGrowsUpwardAndKeepsItsBottom) {
  ProbingBackend backend;
  auto platform = std::make_unique<platform::Platform>(backend);
  platform->screen().SetFillColor(3);
  platform->screen().Bar(0, 0, platform::kMaxX, platform::kMaxY);
  // Two lines, the longer one of 76 characters: the box (6, 250)-(632, 295).
  backend.probes = {{6, 250}, {8, 253}, {632, 295}, {8, 248}, {635, 298}, {3, 280}};
  backend.Key(kEnter);
  const std::string text = std::string(76, 'A') + " " + std::string(10, 'B');
  ShowMessageBox(*platform, 4, 15, text);
  EXPECT_TRUE(backend.Saw({15, 4, 15, 3, 8, 3}));
}

TEST(MessageBoxProbe, TextBeyondItsLengthIsCutSoTheBoxStaysOnTheScreen) {
  ProbingBackend backend;
  auto platform = std::make_unique<platform::Platform>(backend);
  platform->screen().SetFillColor(3);
  platform->screen().Bar(0, 0, platform::kMaxX, platform::kMaxY);
  // 3,000 characters, cut to 255 and so four lines (76, 76, 76, 27): the box grows
  // up by three lines, to y 220, and its last line is only 27 characters wide.
  backend.probes = {{100, 220}, {100, 219}, {100, 223}, {100, 280}};
  backend.Key(kEnter);
  const std::string text = std::string(kMessageBoxLength, 'A') + std::string(2745, 'B');
  ShowMessageBox(*platform, 4, 15, text);
  EXPECT_TRUE(backend.Saw({15, 3, 4, 4}));
}

TEST(PopupLines, BreaksLongTextsAtBlanksAndKeepsEveryCharacter) {
  const std::string longest =
      "Indeksointi R0. Epäsuora muistiosoitus: osoite 105,osoite 104,arvo"_cp437;
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"OHJELMAA EI SUORITETTU LOPPUUN ASTI. ", {"OHJELMAA EI SUORITETTU LOPPUUN ASTI. "}},
      {std::string(76, 'x'), {std::string(76, 'x')}},
      {longest + " -2147483648.", {longest, "-2147483648."}},
      {std::string(90, 'W'), {std::string(76, 'W'), std::string(14, 'W')}},
      {"EDITORIN /" + std::string(100, 'p') + " KÄYNNISTYS EI ONNISTU. DosError 2"_cp437,
       {"EDITORIN /" + std::string(66, 'p'),
        std::string(34, 'p') + " KÄYNNISTYS EI ONNISTU. DosError 2"_cp437}},
      {std::string(30, 'a') + " " + std::string(60, 'b'),
       {std::string(30, 'a') + " " + std::string(45, 'b'), std::string(15, 'b')}},
      {std::string(40, 'a') + " " + std::string(60, 'b'),
       {std::string(40, 'a'), std::string(60, 'b')}},
  };
  for (const auto& c : cases) EXPECT_EQ(PopupLines(c.text), c.lines) << c.text;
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

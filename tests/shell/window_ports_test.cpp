// The window's side of the machine and the assembler: the meanings the core passes
// (a box's kind, a cell's look) become the colours of the settings, and a failed
// translation is followed by a fresh load of the file.

#include <algorithm>
#include <fstream>

#include "shell/commands.h"
#include "shell/shell_fixture.h"
#include "shell/window_ports.h"
#include "support/temp_dir.h"

namespace varpu::test {
namespace {

// Counts, at every poll, the pixels of one colour on the shown page.
class CountingBackend : public ScriptedBackend {
 public:
  int color = 0;
  int mostSeen = 0;
  int Poll(platform::InputState& input, const platform::Screen& screen, bool visible) override {
    const auto* pixels = screen.PagePixels(0);
    const int seen = static_cast<int>(
        std::count(pixels, pixels + platform::kScreenWidth * platform::kScreenHeight, color));
    mostSeen = std::max(mostSeen, seen);
    return ScriptedBackend::Poll(input, screen, visible);
  }
};

int PixelsOf(const platform::Screen& screen, int color) {
  const auto* pixels = screen.PagePixels(0);
  return static_cast<int>(
      std::count(pixels, pixels + platform::kScreenWidth * platform::kScreenHeight, color));
}

TEST(WindowPortsColors, NotesTakeThePanelAndMenuColorsErrorsRedAndWhite) {
  for (const BoxKind kind : {BoxKind::Note, BoxKind::Error}) {
    CountingBackend backend;
    auto platform = std::make_unique<platform::Platform>(backend);
    auto shell = std::make_unique<Shell>(*platform, Language::Finnish);
    shell->colors().panelColor = 2;
    shell->colors().menuColor = 5;
    WindowPorts screen(*shell);
    backend.color = kind == BoxKind::Note ? 2 : 4;
    backend.Key(kEnter);
    EXPECT_EQ(screen.MessageBox(kind, "KJ huomauttaa."), kEnter);
    EXPECT_GT(backend.mostSeen, 1000) << static_cast<int>(kind);
  }
}

TEST(WindowPortsColors, CellLooksTakeTheMenuColorYellowAndWhite) {
  const struct {
    CellLook look;
    int color;
  } cases[] = {{CellLook::Stored, 5}, {CellLook::Written, 14}, {CellLook::Released, 15}};
  for (const auto& c : cases) {
    ScriptedBackend backend;
    auto platform = std::make_unique<platform::Platform>(backend);
    auto shell = std::make_unique<Shell>(*platform, Language::Finnish);
    shell->colors().menuColor = 5;
    shell->colors().listingTextColor = 1;
    shell->session.source.lines[0] = "12345";
    WindowPorts screen(*shell);
    screen.RefreshCell(0, c.look);
    EXPECT_GT(PixelsOf(platform->screen(), c.color), 20) << c.color;
  }
}

class TranslateAgainTest : public ShellTest {
 protected:
  testing::TempDir directory_;
};

TEST_F(TranslateAgainTest, AFailedTranslationIsFollowedByAFreshLoadOfTheFile) {
  const std::string path = directory_ / "P.ASM";
  std::ofstream(path) << "load r1, =1\njunk r1\nsvc sp, =halt\n";
  LoadProgram(*shell_, path);
  WindowPorts screen(*shell_);
  // Enough keys for the error box and "KÄÄNNÖSTÄ EI SUORITETTU LOPPUUN ASTI.", and
  // for the polls between lines, which take keys too.
  for (int k = 0; k < 10; ++k) backend_.Key(kEnter);
  TranslateProgram(*shell_, screen);
  EXPECT_FALSE(shell_->session.source.translated);
  EXPECT_TRUE(shell_->session.reloadNeeded);

  std::ofstream(path) << "load r1, =1\nnop\nsvc sp, =halt\n";
  TranslateProgram(*shell_, screen);
  EXPECT_TRUE(shell_->session.source.translated);
  EXPECT_FALSE(shell_->session.reloadNeeded);
  EXPECT_EQ(shell_->session.source.lines[1], "NOP ");
}

// The mark of a line an edit removed is gone, even where the loaded text, with its
// lines of comments, still has a line at that address.
TEST_F(TranslateAgainTest, TranslatingAgainDropsTheMarkOfARemovedLine) {
  const std::string path = directory_ / "P.ASM";
  std::ofstream(path) << "load r1, =1\nadd r1, =1\nadd r1, =1\nsvc sp, =halt\n";
  LoadProgram(*shell_, path);
  WindowPorts screen(*shell_);
  TranslateProgram(*shell_, screen);
  ASSERT_TRUE(shell_->session.source.translated);
  for (const std::size_t a : {1, 3}) shell_->session.breakpoints.set(a);

  std::ofstream(path) << "; kaksi riviä\n; selitystä\nload r1, =1\nsvc sp, =halt\n";
  LoadProgram(*shell_, path);
  TranslateProgram(*shell_, screen);
  ASSERT_TRUE(shell_->session.source.translated);
  EXPECT_EQ(shell_->session.source.lastLine, 1);
  EXPECT_TRUE(shell_->session.breakpoints.test(1));
  EXPECT_EQ(shell_->session.breakpoints.count(), 1U);
}

// A marked instruction keeps its mark when an edit moves it: the mark follows its
// line, and the mark of a line the edit removed is gone.
TEST_F(TranslateAgainTest, AMarkFollowsItsLineWhenAnEditMovesIt) {
  const std::string path = directory_ / "P.ASM";
  std::ofstream(path) << "load r1, =0\nsilmu add r1, =1\ncomp r1, =3\njles silmu\n"
                         "sub r1, =1\nsvc sp, =halt\n";
  LoadProgram(*shell_, path);
  WindowPorts screen(*shell_);
  TranslateProgram(*shell_, screen);
  ASSERT_TRUE(shell_->session.source.translated);
  for (const std::size_t a : {1, 3, 4}) shell_->session.breakpoints.set(a);

  // Two lines before the loop, and the SUB gone.
  std::ofstream(path) << "load r1, =0\nload r2, =0\nload r3, =0\nsilmu add r1, =1\n"
                         "comp r1, =3\njles silmu\nsvc sp, =halt\n";
  LoadProgram(*shell_, path);
  TranslateProgram(*shell_, screen);
  ASSERT_TRUE(shell_->session.source.translated);
  EXPECT_TRUE(shell_->session.breakpoints.test(3));  // the ADD
  EXPECT_TRUE(shell_->session.breakpoints.test(5));  // the JLES
  EXPECT_EQ(shell_->session.breakpoints.count(), 2U);

  // Translated again unchanged: the same marks.
  LoadProgram(*shell_, path);
  TranslateProgram(*shell_, screen);
  EXPECT_TRUE(shell_->session.breakpoints.test(3));
  EXPECT_TRUE(shell_->session.breakpoints.test(5));
  EXPECT_EQ(shell_->session.breakpoints.count(), 2U);
}

}  // namespace
}  // namespace varpu::test

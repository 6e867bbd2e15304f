// The lines the page's editor marks after a failed translation: counted from 0 as
// the messages count them, and in the second pass, whose messages give addresses,
// the line that holds the instruction.

#include "app/error_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace varpu::platform {
void PrintTo(const ErrorLine& error, std::ostream* out) {
  *out << "{" << error.line << ", \"" << error.message << "\"}";
}
}  // namespace varpu::platform

namespace varpu::app {
namespace {

struct Case {
  const char* what;
  const char* program;
  std::vector<platform::ErrorLine> expected;
};

const Case kCases[] = {
    {"a first-pass error after comment lines",
     "; summa\n;\n        LOAD  R1 5\n        SVC   SP, =HALT\n",
     {{2, "Pit\x84isi tulla pilkku: 5"}}},
    {"first-pass errors on several lines",
     "X       DC    0\n        LOAD  R1\n\n        FOO   R1, X\n        JNEG  X\n",
     {{1, "Pit\x84isi tulla pilkku: "},
      {3, "Pit\x84isi tulla operaatiokoodi: R1"},
      {4, "Pit\x84isi tulla rekisteri: X"}}},
    {"second-pass errors, on the lines of their instructions",
     "; alku\nX       DC    0\n        LOAD  R1, X\n; keskell\x84\n        JUMP  LOPPU\n        "
     "ADD   R1, Y\n"
     "        SVC   SP, =HALT\n",
     {{4, "M\x84\x84rittelem\x84t\x94n tunnus: LOPPU"},
      {5, "M\x84\x84rittelem\x84t\x94n tunnus: Y"}}},
    // (A failed first pass ends with a box that names no line: it marks nothing.)
    {"a program that translates", "        LOAD  R1, =5\n        SVC   SP, =HALT\n", {}},
};

TEST(TranslationErrorLines, MarksTheLinesAnEditorShows) {
  testing::TempDir dir;
  for (const Case& c : kCases) {
    EXPECT_EQ(TranslationErrorLines(dir.Write("OHJELMA.ASM", c.program)), c.expected) << c.what;
  }
}

TEST(TranslationErrorLines, NoFileNoLines) {
  testing::TempDir dir;
  EXPECT_TRUE(TranslationErrorLines(dir / "EI.ASM").empty());
}

}  // namespace
}  // namespace varpu::app

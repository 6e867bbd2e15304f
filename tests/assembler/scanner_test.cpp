#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/line_context.h"
#include "assembler_fixture.h"

namespace varpu::testing {
namespace {

class ScannerTest : public AssemblerTest {
 protected:
  std::vector<std::string> Tokens(const std::string& text) {
    LineContext ctx(session, symbols, screen.Ports(), text, 1, 0);
    std::vector<std::string> tokens;
    for (NextToken(ctx); !ctx.token.empty(); NextToken(ctx)) tokens.push_back(ctx.token);
    // Once used up, the line keeps giving the empty token.
    NextToken(ctx);
    EXPECT_TRUE(ctx.token.empty()) << text;
    return tokens;
  }
};

struct TokenCase {
  std::string text;
  std::vector<std::string> tokens;
};

TEST_F(ScannerTest, SplitsLinesIntoTokens) {
  const std::vector<TokenCase> cases = {
      {"LOAD R1,=5 ", {"LOAD", "R1", ",", "=", "5"}},
      {"LOAD R1 , = 5 ", {"LOAD", "R1", ",", "=", "5"}},
      {"12AB ", {"12", "AB"}},
      {"R1X ", {"R1X"}},
      {"X(R2) ", {"X", "(", "R2", ")"}},
      {"*+5 ", {"*", "+5"}},
      {"=-X ", {"=", "-", "X"}},
      {"+ - 007 ", {"+", "-", "007"}},
      {"X;COMMENT ", {"X"}},
      {"LOAD R1, X ; LOAD ", {"LOAD", "R1", ",", "X"}},
      {"\tLOAD\tR1 ", {"LOAD", "R1"}},
      {"\x8E\x99\x8F_9 ", {"\x8E\x99\x8F_9"}},
      {"_A1B2 ", {"_A1B2"}},
      {"ab ", {"a", "b"}},  // lower case only when the loader was bypassed
      {"@@* ", {"@", "@", "*"}},
      {"   ", {}},
      {"; only a comment ", {}},
      {"", {}},
      // The last character is the loader's blank and is never read into a token.
      {"AB", {"A"}},
      {"X", {}},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << "'" << c.text << "'";
}

TEST(TokenClassTest, LabelNumberAndNameStarts) {
  struct Case {
    std::string token;
    bool label, number, name;
  };
  const std::vector<Case> cases = {
      {"LOAD", false, false, true}, {"JNGRE", false, false, true}, {"DS", false, false, true},
      {"DC", false, false, true},   {"EQU", false, false, true},   {"+5", false, true, false},
      {"-", false, true, false},    {"7", false, true, false},     {"R1", true, false, true},
      {",", true, false, false},    {"X", true, false, true},      {"\x8EX", true, false, true},
      {"LOADX", true, false, true}, {"load", true, false, false},  {"", true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLabelToken(c.token), c.label) << c.token;
    EXPECT_EQ(IsNumberStart(c.token), c.number) << c.token;
    EXPECT_EQ(IsNameStart(c.token), c.name) << c.token;
  }
}

TEST_F(ScannerTest, ReportErrorShowsOnlyTheFirstErrorOfALine) {
  screen.answers = {kEsc};
  LineContext ctx = Context(1, 7);
  ReportError(ctx, "Pit\x84isi tulla pilkku: X");
  ReportError(ctx, "Lopussa roskaa: Y");
  EXPECT_TRUE(ctx.failed);
  EXPECT_EQ(screen.calls, std::vector<std::string>{ErrorBox(7, "Pit\x84isi tulla pilkku: X")});
  EXPECT_EQ(session.lastKey, kEsc);  // the key that closed the box
}

TEST(LineMessageTest, SplitsWhatReportErrorWritesAndNothingElse) {
  const auto message = SplitLineMessage("Rivi 12: Pit\x84isi tulla pilkku: X");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->number, 12);
  EXPECT_EQ(message->text, "Pit\x84isi tulla pilkku: X");
  for (const char* other : {"Rivi : X", "Rivi +3: X", "Rivi 3 X", "Rivi 3:X", "rivi 3: X",
                            " POIKKEUS: Nollallajako! Suoritus p\x84\x84ttyy."})
    EXPECT_FALSE(SplitLineMessage(other)) << other;
}

}  // namespace
}  // namespace varpu::testing

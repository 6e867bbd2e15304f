// The example programs run in batch mode with the outputs their README gives, and
// their instruction dumps match the reviewed ones in tests/golden/dumps.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/varpu_process.h"

namespace varpu::app_testing {
namespace {

namespace fs = std::filesystem;

// Each program in the examples directory is held to its known results by starting varpu on it,
// once per row of a table for the printed output and once per .ASM file for the dump. The table
// must be extended by hand for a new example, while the dump test finds the file itself and then
// needs a golden .DMP of the same stem.
const fs::path kExamples = fs::path(VARPU_SOURCE_DIR) / "examples";

struct ExampleRun {
  const char* program;
  const char* input;
  const char* clock;     // empty: no --clock
  const char* expected;  // standard output
};

// The rows include edge cases: an input of only the ending 0, a negative sum (-4 + 10 - 20 = -14),
// a zero exponent, and 12! = 479001600, the last factorial below 2^31.
constexpr ExampleRun kRuns[] = {
    {"SUMMA.ASM", "5,7,0", "", "12\n"},
    {"SUMMA.ASM", "0", "", "0\n"},
    {"SUMMA.ASM", "-4,10,-20,0", "", "-14\n"},
    {"TAULUKKO.ASM", "", "", "45\n"},
    {"ALIOHJ.ASM", "2,10", "", "1024\n"},
    {"ALIOHJ.ASM", "3,4", "", "81\n"},
    {"ALIOHJ.ASM", "5,0", "", "1\n"},
    {"KERTOMA.ASM", "5", "", "120\n"},
    {"KERTOMA.ASM", "0", "", "1\n"},
    {"KERTOMA.ASM", "12", "", "479001600\n"},
    {"PALVELU.ASM", "10,3", "2026-12-22 12:34:56", "7\n2026\n12\n22\n12\n34\n56\n"},
};

TEST(Examples, RunWithTheOutputsTheirReadmeGives) {
  for (const auto& run : kRuns) {
    std::vector<std::string> args = {"--run", (kExamples / run.program).string()};
    // An empty string means the option is left out, not passed with an empty value.
    if (*run.input) args.insert(args.end(), {"--input", run.input});
    if (*run.clock) args.insert(args.end(), {"--clock", run.clock});
    const ProcessResult result = RunVarpu(args);
    EXPECT_EQ(result.status, 0) << run.program << " " << run.input << "\n" << result.err;
    EXPECT_EQ(result.out, run.expected) << run.program << " " << run.input;
  }
}

TEST(Examples, DumpsMatchTheReviewedOnes) {
  const fs::path golden = fs::path(VARPU_SOURCE_DIR) / "tests" / "golden" / "dumps";
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".ASM") continue;
    const std::string name = entry.path().stem().string();
    // The dump is written beside the program, so a copy is translated to keep the source tree
    // unchanged.
    fs::copy_file(entry.path(), dir / entry.path().filename().string());
    const ProcessResult result = RunVarpu({"--dump", dir / entry.path().filename().string()});
    ASSERT_EQ(result.status, 0) << name << "\n" << result.err;
    EXPECT_EQ(ReadAll(dir / (name + ".DMP")), ReadAll((golden / (name + ".DMP")).string())) << name;
  }
}

}  // namespace
}  // namespace varpu::app_testing

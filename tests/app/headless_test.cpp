// varpu --headless started from the command line: the script drives it to its end.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/cp437_literal.h"
#include "support/varpu_process.h"

namespace varpu::app_testing {
namespace {

TEST(HeadlessTest, ScriptRunsToItsEndAndShotsGoToTheShotsDirectory) {
  TempDir dir;
  std::filesystem::create_directory(dir / "kuvat");
  const std::string script = dir.Write("alku.script", "# start-up\nwait 3000\nshot alku.png\n");
  const std::string program = dir.Write("P.ASM", "  SVC SP, =HALT\n");
  const auto r = RunVarpu({"--headless", "--script", script, "--shots", dir / "kuvat", "--clock",
                           "2024-05-17 13:05:09", program});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string png = ReadAll(dir / "kuvat/alku.png");
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), "ëPNG\r\n\x1a\n"_cp437);
}

TEST(HeadlessTest, UnusableScriptIsReportedAndExitsOne) {
  TempDir dir;
  const std::string bad = dir.Write("bad.script", "key\nfly away\n");
  std::filesystem::create_directory(dir / "kansio.script");
  // Neither a directory nor an endless device passes for a script, nor a file
  // that opens and then fails to read.
  for (const std::string& script : {dir / "missing.script", bad, dir / "kansio.script",
                                    std::string("/dev/zero"), std::string("/proc/self/mem")}) {
    const auto r = RunVarpu({"--headless", "--script", script});
    EXPECT_EQ(r.status, 1) << script;
    EXPECT_NE(r.err.find("varpu: "), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace varpu::app_testing

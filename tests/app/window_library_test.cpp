// The window's library is loaded only when a window opens: batch and headless runs
// never map SDL, and without the library only the window is lost, with a message.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/varpu_process.h"

namespace varpu::app_testing {
namespace {

constexpr const char* kHalt = "        SVC   SP, =HALT\n";

TEST(WindowLibrary, BatchAndHeadlessRunsMapNoDisplayLibrary) {
  TempDir dir;
  const std::string program = dir.Write("SEIS.ASM", kHalt);
  const std::string script = dir.Write("quit.script", "key L\n");
  // The dynamic loader names every library it looks for.
  const std::map<std::string, std::string> env{{"LD_DEBUG", "libs"}};
  const auto batch = RunVarpu({"--run", program}, "", dir.path(), env);
  const auto headless = RunVarpu({"--headless", "--script", script}, "", dir.path(), env);
  for (const auto* r : {&batch, &headless}) {
    EXPECT_EQ(r->status, 0) << r->err;
    EXPECT_NE(r->err.find("libc.so"), std::string::npos) << "the loader said nothing";
    EXPECT_EQ(r->err.find("libSDL2"), std::string::npos) << r->err;
  }
}

// A copy of varpu in a directory of its own has no window library beside it.
std::string CopyOfVarpu(const TempDir& dir) {
  const std::string copy = dir / "varpu";
  std::filesystem::copy_file(VARPU_BINARY, copy);
  return copy;
}

// The window, asked for on a display that the window library would be needed for.
ProcessResult OpenWindow(const std::string& varpu, const TempDir& dir) {
  RunOptions options;
  options.cwd = dir.path();
  options.env = {{"DISPLAY", ":4242"}};
  return RunProcess({varpu}, options);
}

TEST(WindowLibrary, WithoutItTheWindowSaysWhatIsMissingAndBatchRunsOn) {
  TempDir dir;
  const std::string varpu = CopyOfVarpu(dir);
  const auto window = OpenWindow(varpu, dir);
  EXPECT_EQ(window.status, 1);
  EXPECT_NE(window.err.find("ikkunakirjastoaan varpu-sdl.so"), std::string::npos) << window.err;
  EXPECT_NE(window.err.find(dir.path()), std::string::npos) << "where it looked";
  EXPECT_NE(window.err.find("varpu --run"), std::string::npos) << window.err;
  EXPECT_NE(window.err.find("varpu --headless"), std::string::npos) << window.err;

  const auto batch = RunCommand({varpu, "--run", dir.Write("SEIS.ASM", kHalt)});
  EXPECT_EQ(batch.status, 0) << batch.err;
}

TEST(WindowLibrary, OneThatCannotBeLoadedIsNamedWithTheReason) {
  TempDir dir;
  const std::string varpu = CopyOfVarpu(dir);
  const std::string library = dir.Write("varpu-sdl.so", "not a library");
  const auto window = OpenWindow(varpu, dir);
  EXPECT_EQ(window.status, 1);
  EXPECT_NE(window.err.find("ei voi ladata ikkunakirjastoaan " + library), std::string::npos)
      << window.err;
  EXPECT_NE(window.err.find("SDL2"), std::string::npos) << window.err;
}

}  // namespace
}  // namespace varpu::app_testing

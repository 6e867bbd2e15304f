// A headless run whose screenshot cannot be written ends with the reason and a
// failing status, not by an uncaught exception. A picture is written as a dump
// is: never through a link, never into a FIFO (which would block) or a device.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/child_run.h"

namespace varpu::robustness {
namespace {

TEST(HeadlessShots, UnwritableShotEndsWithTheReason) {
  Scratch dir;
  const std::string script = dir.Write("shot.script", "wait 10\nshot kuva.png\n");
  const std::string file = dir.Write("notdir", "");
  for (const std::string& shots : {dir / "missing", file, std::string("/dev/full")}) {
    SCOPED_TRACE(shots);
    const ChildResult r = RunVarpuChild({"--headless", "--script", script, "--shots", shots},
                                        {.stdinText = "", .cwd = dir.path(), .timeoutMs = 30'000});
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("varpu: script line 2: cannot create"), std::string::npos) << r.err;
  }
}

// Something other than a picture file in the shot's place is left as it was.
TEST(HeadlessShots, NoLinkFifoOrDeviceIsWrittenThrough) {
  Scratch dir;
  const std::string script = dir.Write("shot.script", "wait 10\nshot kuva.png\n");
  const std::string precious = dir.Write("precious", "keep me");
  const struct {
    const char* label;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"symlink to a file", [&](const std::string& p) { ::symlink(precious.c_str(), p.c_str()); }},
      {"symlink to nowhere",
       [&](const std::string& p) { ::symlink((dir / "elsewhere").c_str(), p.c_str()); }},
      {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }},
      {"symlink to /dev/null", [](const std::string& p) { ::symlink("/dev/null", p.c_str()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Scratch shots;
    c.make(shots / "kuva.png");
    const ChildResult r = RunVarpuChild({"--headless", "--script", script, "--shots", shots.path()},
                                        {.stdinText = "", .cwd = dir.path(), .timeoutMs = 10'000});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("varpu: script line 2: cannot create"), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(precious), "keep me");
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(shots.path()))
      ++entries;
    EXPECT_EQ(entries, 1) << "a temporary was left behind";
  }
}

}  // namespace
}  // namespace varpu::robustness

// A headless run whose screenshot cannot be written ends with the reason and a
// failing status, not by an uncaught exception.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "child_run.h"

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

}  // namespace
}  // namespace varpu::robustness

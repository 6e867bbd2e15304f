// The main program from start-up to its end, driven by scripted keys.

#include <gtest/gtest.h>

#include <memory>

#include "common/key_codes.h"
#include "machine/word.h"
#include "shell/main_program.h"
#include "support/scripted_backend.h"

namespace varpu::test {
namespace {

using varpu::testing::ScriptedBackend;

// Notes whether a probe pixel ever showed the colour while the program polled.
class WatchingBackend : public ScriptedBackend {
 public:
  int probeX = 0, probeY = 0, color = -1;
  bool seen = false;
  int Poll(platform::InputState& input, const platform::Screen& screen, bool visible) override {
    if (screen.GetPixel(probeX, probeY) == color) seen = true;
    return ScriptedBackend::Poll(input, screen, visible);
  }
};

int RunProgramOn(ScriptedBackend& backend, const std::string& startFile = "") {
  auto platform = std::make_unique<platform::Platform>(backend);
  return RunMainProgram(*platform, startFile, Language::Finnish);
}

TEST(MainProgram, QuitsOnLopetusOrL) {
  for (const char* keys : {"L", "l"}) {
    ScriptedBackend backend;
    backend.Type(keys);
    EXPECT_EQ(RunProgramOn(backend), 0);
    EXPECT_TRUE(backend.UsedUp());
  }
  ScriptedBackend backend;  // the Lopetus item, three steps right of Simulointi
  backend.Scan(scan::kRight);
  backend.Scan(scan::kRight);
  backend.Scan(scan::kRight);
  backend.Key(kEnter);
  EXPECT_EQ(RunProgramOn(backend), 0);
  EXPECT_TRUE(backend.UsedUp());
}

TEST(MainProgram, RunBeforeTranslationRefusesAndAnLAnswerQuits) {
  WatchingBackend backend;
  backend.probeX = 320;  // inside the red "Käännä ensin." box
  backend.probeY = 270;
  backend.color = 4;
  backend.Type("S");
  backend.Scan(scan::kDown);
  backend.Scan(scan::kDown);
  backend.Key(kEnter);  // "Suorita koodi"
  backend.Key('l');     // answers the box, and so ends the program
  EXPECT_EQ(RunProgramOn(backend), 0);
  EXPECT_TRUE(backend.seen);
  EXPECT_TRUE(backend.UsedUp());
}

TEST(MainProgram, StartFileThatCannotBeOpenedIsReported) {
  WatchingBackend backend;
  backend.probeX = 320;
  backend.probeY = 270;
  backend.color = 4;
  backend.Key('L');
  EXPECT_EQ(RunProgramOn(backend, "/nonexistent/NOFILE.ASM"), 0);
  EXPECT_TRUE(backend.seen);
}

TEST(MainProgram, SettingsKeysAndMenusRunToTheEnd) {
  ScriptedBackend backend;
  backend.Type("KR05");
  backend.Type("A");  // Asetukset, its first item, "Päälle", then cancel the next
  backend.Key(kEnter);
  backend.Key(kEnter);
  backend.Type("A");
  backend.Key(kEsc);
  backend.Type("S");  // "Nollaa muisti"
  backend.Scan(scan::kDown);
  backend.Scan(scan::kDown);
  backend.Scan(scan::kDown);
  backend.Key(kEnter);
  backend.Scan(scan::kPgDn);  // nothing is loaded: the scroll keys do nothing
  backend.Type("L");
  EXPECT_EQ(RunProgramOn(backend), 0);
  EXPECT_TRUE(backend.UsedUp());
}

}  // namespace
}  // namespace varpu::test

// A front end that looks at its input only once in many polls sees, at each look,
// the screen that a front end looking at every poll sees at the same poll.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "shell/main_program.h"
#include "support/scripted_backend.h"

namespace varpu::test {
namespace {

namespace fs = std::filesystem;
using varpu::testing::ScriptedBackend;

struct Look {
  std::uint64_t pixels = 0;  // a hash of the shown page
  platform::DrawingState state;
  bool pointerVisible = false;
  bool operator==(const Look&) const = default;
};

// Takes the script's keys at every poll; once they are used up, answers each poll
// with `quiet` polls that need not come, as the window and the page do. Notes the
// screen at the polls it sees, or at those named in `wanted`.
class LookingBackend : public ScriptedBackend {
 public:
  int quiet = 0;
  const platform::Platform* platform = nullptr;
  const std::set<std::uint64_t>* wanted = nullptr;
  std::map<std::uint64_t, Look> looks;

  int Poll(platform::InputState& input, const platform::Screen& screen, bool visible) override {
    const std::uint64_t poll = platform->PollCount();
    if (!wanted || wanted->count(poll)) looks[poll] = LookAt(screen, visible);
    ScriptedBackend::Poll(input, screen, visible);
    return UsedUp() ? quiet : 0;
  }

 private:
  Look LookAt(const platform::Screen& screen, bool visible) {
    screen.Settle();
    if (screen.Generation() != hashedGeneration_) {
      hashedGeneration_ = screen.Generation();
      const std::uint8_t* p = screen.PagePixels(screen.VisualPage());
      std::uint64_t hash = 1469598103934665603u;
      for (int i = 0; i < platform::kScreenWidth * platform::kScreenHeight; ++i)
        hash = (hash ^ p[i]) * 1099511628211u;
      hash_ = hash;
    }
    return {hash_, screen.State(), visible};
  }

  std::uint64_t hashedGeneration_ = ~std::uint64_t{0}, hash_ = 0;
};

struct RunLooks {
  std::map<std::uint64_t, Look> looks;
  std::uint64_t polls = 0;
};

// Loads the program, translates it and runs it at speed 9 ("S", Enter twice); the
// run ends in a box that nobody answers.
RunLooks RunAndLook(const fs::path& program, int quiet, const std::set<std::uint64_t>* wanted) {
  LookingBackend backend;
  backend.quiet = quiet;
  backend.wanted = wanted;
  auto platform = std::make_unique<platform::Platform>(backend);
  backend.platform = platform.get();
  for (const char* keys : {"S", "\r", "S", "\r"}) {
    backend.Mouse(639, 349, 0, 2000);  // a pause, the pointer in the corner
    backend.Type(keys);
  }
  try {
    RunMainProgram(*platform, program.string(), Language::Finnish);
  } catch (const platform::QuitRequested&) {
    // nobody answers the box the run ends in
  }
  return {backend.looks, platform->PollCount()};
}

class QuietStepsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(QuietStepsTest, EveryLookSeesWhatEveryPollWouldHaveSeen) {
  const fs::path dir = fs::temp_directory_path() / ("varpu-quiet-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path program = dir / "OHJELMA.ASM";
  std::ofstream(program) << GetParam();
  const RunLooks quiet = RunAndLook(program, 255, nullptr);
  std::set<std::uint64_t> indexes;
  for (const auto& [poll, look] : quiet.looks) indexes.insert(poll);
  const RunLooks every = RunAndLook(program, 0, &indexes);
  fs::remove_all(dir);

  ASSERT_GT(quiet.looks.size(), 10u);
  // The run's polls went mostly unseen (the box it ends in looks at every poll).
  ASSERT_LT(quiet.looks.size() + 2000, quiet.polls);
  int compared = 0;
  for (const auto& [poll, look] : quiet.looks) {
    const auto same = every.looks.find(poll);
    if (same == every.looks.end()) continue;  // past the end of the other run
    ++compared;
    EXPECT_TRUE(same->second == look) << "at poll " << poll;
  }
  EXPECT_GT(compared * 10, static_cast<int>(quiet.looks.size()) * 9);
}

// A loop whose every round goes past the code window and back, and halts.
std::string LoopAcrossPages() {
  std::string text =
      "        LOAD  R1, =0\n"
      "ALKU    ADD   R1, =1\n"
      "        JUMP  KAUKANA\n"
      "PALUU   COMP  R1, =1000\n"
      "        JLES  ALKU\n"
      "        SVC   SP, =HALT\n";
  for (int i = 0; i < 40; ++i) text += "        NOP\n";
  return text + "KAUKANA JUMP  PALUU\n";
}

// A loop that stores, pushes, calls and pops and ends in an exception; one that
// writes into its own code and ends with OUT; and one that pages the code window.
INSTANTIATE_TEST_SUITE_P(Programs, QuietStepsTest,
                         ::testing::Values("        LOAD  R1, =0\n"
                                           "KIERROS ADD   R1, =1\n"
                                           "        STORE R1, ARVO\n"
                                           "        PUSH  SP, R1\n"
                                           "        CALL  SP, ALIO\n"
                                           "        POP   SP, R3\n"
                                           "        COMP  R1, =300\n"
                                           "        JLES  KIERROS\n"
                                           "        JUMP  KAUKO\n"
                                           "ALIO    ADD   R2, =3\n"
                                           "        EXIT  SP, =0\n"
                                           "ARVO    DC    0\n"
                                           "VALI    DS    40\n"
                                           "KAUKO   LOAD  R4, =5\n"
                                           "        DIV   R4, =0\n",
                                           "        LOAD  R1, =0\n"
                                           "KIERROS ADD   R1, =1\n"
                                           "        LOAD  R2, KOODI\n"
                                           "        STORE R2, PAIKKA\n"
                                           "        STORE R1, PAIKKA\n"
                                           "        COMP  R1, =500\n"
                                           "        JLES  KIERROS\n"
                                           "        OUT   R1, =CRT\n"
                                           "        SVC   SP, =HALT\n"
                                           "KOODI   NOP\n"
                                           "PAIKKA  NOP\n",
                                           LoopAcrossPages()));

}  // namespace
}  // namespace varpu::test

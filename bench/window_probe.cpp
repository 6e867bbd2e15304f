// The window probe: the interactive program's parts on the real window backend,
// for what bench/measure times from outside.
//   varpu_window_probe startup    start-up with the title animation's delays left
//                                 out, stopped at the first poll of the main loop;
//                                 prints the wall clock of that poll in nanoseconds
//   varpu_window_probe run N      a run at speed 9 of a loop of N rounds, as the
//                                 window draws it; prints steps and seconds
//   varpu_window_probe run-headless N
//                                 the same run on the headless backend, for a
//                                 ratio of the two measured alike
//   varpu_window_probe endless    an endless run at speed 9 until Esc (from
//                                 outside), then the closing message; prints
//                                 "running" when it starts

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "machine/run_program.h"
#include "programs.h"
#include "shell/commands.h"
#include "shell/window_ports.h"

#include "platform/backends.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "shell/main_program.h"

namespace {

using varpu::platform::Backend;
using varpu::platform::InputState;
using varpu::platform::Screen;

// Passes everything to the window except the waiting of delays. Nothing polls
// during the opening animation, so the first poll after a delay is the main loop's.
class DelayFreeBackend : public Backend {
 public:
  explicit DelayFreeBackend(Backend& window) : window_(window) {}

  int Poll(InputState& input, const Screen& screen, bool pointerVisible) override {
    if (delays_ > 0) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("%lld %d\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                  delays_);
      throw varpu::platform::QuitRequested{};
    }
    return window_.Poll(input, screen, pointerVisible);
  }
  void Idle() override { window_.Idle(); }
  void Delay(int, InputState&, const Screen&, bool) override { ++delays_; }
  std::uint64_t Milliseconds() override { return window_.Milliseconds(); }
  void WarpPointer(int x, int y) override { window_.WarpPointer(x, y); }

 private:
  Backend& window_;
  int delays_ = 0;
};

// A session on the window as the main loop has it, with the program loaded and
// translated, without the start-up around it.
double RunOnWindow(Backend& window, const std::string& text, bool announce) {
  auto platform = std::make_unique<varpu::platform::Platform>(window);
  auto shell = std::make_unique<varpu::Shell>(*platform, varpu::Language::Finnish);
  varpu::WindowPorts screen(*shell);
  varpu::DrawMainScreen(*shell);
  varpu::DrawAllRegisters(*shell);
  varpu::LoadProgram(*shell, varpu::bench::WriteTemporaryProgram("varpu-window-probe.asm", text));
  varpu::TranslateProgram(*shell, screen);
  shell->settings().speed = 9;
  if (announce) {
    std::printf("running\n");
    std::fflush(stdout);
  }
  const auto start = std::chrono::steady_clock::now();
  varpu::RunProgram(shell->session, screen.RunPortsOf());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Startup(Backend& window) {
  DelayFreeBackend backend(window);
  auto platform = std::make_unique<varpu::platform::Platform>(backend);
  try {
    varpu::RunMainProgram(*platform, "", varpu::Language::Finnish);
  } catch (const varpu::platform::QuitRequested&) {
    return 0;
  }
  return 1;  // the main loop ended without ever polling
}

// The counting loop's run of `rounds` rounds: prints its steps and seconds.
int TimeRun(Backend& backend, long long rounds) {
  const double seconds = RunOnWindow(backend, varpu::bench::CountingLoopText(rounds), false);
  std::printf("%lld %.6f\n", varpu::bench::CountingLoopSteps(rounds), seconds);
  return 0;
}

// The headless backend with a script that waits a day: it never ends and never types.
int TimeHeadlessRun(long long rounds) {
  varpu::platform::Script script;
  std::string error;
  if (!varpu::platform::ParseScript("wait 86400000\n", script, error)) return 1;
  varpu::platform::HeadlessBackend backend(std::move(script), ".");
  return TimeRun(backend, rounds);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "run-headless" && argc > 2) return TimeHeadlessRun(std::stoll(argv[2]));
  std::string error;
  const auto window = varpu::platform::OpenSdlBackend(varpu::Language::Finnish, error);
  if (!window) {
    std::fprintf(stderr, "varpu_window_probe: %s\n", error.c_str());
    return 1;
  }
  if (mode == "startup") return Startup(*window);
  if (mode == "run" && argc > 2) return TimeRun(*window, std::stoll(argv[2]));
  if (mode == "endless") {
    // Two lines: a one-line program has lastLine 0, which the window takes for no program.
    RunOnWindow(*window, "SILMU   JUMP  SILMU\n        SVC   SP, =HALT\n", true);
    return 0;
  }
  std::fprintf(stderr, "usage: varpu_window_probe startup | run N | run-headless N | endless\n");
  return 2;
}

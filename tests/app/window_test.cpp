// The real window on a virtual X display: it opens, shows the working screen and
// quits on the key L.

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/varpu_process.h"
#include "app/xwd_image.h"

namespace varpu::app_testing {
namespace {

bool OnPath(const std::string& program) {
  return RunCommand({"sh", "-c", "command -v " + program}).status == 0;
}

// Starts Xvfb on a display it picks itself and returns the display's number.
std::string StartXvfb(std::unique_ptr<BackgroundProcess>& server) {
  int fds[2];
  if (::pipe(fds) != 0) return "";
  server = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                               "1920x1200x24", "-nolisten", "tcp"},
      std::map<std::string, std::string>{}, "", fds[1]);
  ::close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 20000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  return number;
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

std::optional<Geometry> WindowGeometry(const std::map<std::string, std::string>& env,
                                       const std::string& window) {
  const auto r =
      RunCommand({"timeout", "10", "xdotool", "getwindowgeometry", "--shell", window}, "", "", env);
  if (r.status != 0) return std::nullopt;
  std::map<std::string, int> values;
  for (const auto& line : Lines(r.out)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
  }
  return Geometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

// The colour shown at pixel (x, y) of the 640 x 350 picture, which keeps its 4:3
// shape inside the window, centred.
Rgb8 ScreenPixel(const XwdImage& shot, const Geometry& g, int x, int y) {
  const double pictureWidth = std::min<double>(g.width, g.height * 4.0 / 3.0);
  const double pictureHeight = pictureWidth * 3.0 / 4.0;
  const double left = g.x + (g.width - pictureWidth) / 2;
  const double top = g.y + (g.height - pictureHeight) / 2;
  return shot.Pixel(static_cast<int>(left + (x + 0.5) * pictureWidth / 640),
                    static_cast<int>(top + (y + 0.5) * pictureHeight / 350));
}

bool Near(const Rgb8& c, int r, int g, int b) {
  return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40;
}

std::string Describe(const Rgb8& c) {
  std::ostringstream s;
  s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  return s.str();
}

TEST(WindowTest, OpensTheWorkingScreenAndQuitsOnL) {
  for (const char* tool : {"Xvfb", "xdotool", "xwd", "timeout"})
    if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
  std::unique_ptr<BackgroundProcess> server;
  const std::string display = StartXvfb(server);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  const std::map<std::string, std::string> env = {{"DISPLAY", ":" + display}};

  TempDir dir;
  // In a sanitizer build the X and GL client libraries leave allocations of their
  // own behind at exit (from modules already unloaded); they are not ours to fix.
  std::map<std::string, std::string> varpuEnv = env;
  const char* asan = std::getenv("ASAN_OPTIONS");
  varpuEnv["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan ? ":" : "") + "detect_leaks=0";
  BackgroundProcess varpu({VARPU_BINARY}, varpuEnv, dir.path());
  ASSERT_TRUE(varpu.started());
  const auto found =
      RunCommand({"timeout", "30", "xdotool", "search", "--sync", "--name", "VARPU"}, "", "", env);
  ASSERT_EQ(found.status, 0) << "no VARPU window";
  const std::string window = Lines(found.out).at(0);
  const auto geometry = WindowGeometry(env, window);
  ASSERT_TRUE(geometry);

  // The opening animation takes a few seconds; look until the working screen shows.
  bool menuWhite = false, backgroundCyan = false;
  Rgb8 menu, background;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!(menuWhite && backgroundCyan) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string shotPath = dir / "shot.xwd";
    const auto shot =
        RunCommand({"sh", "-c", "xwd -root -silent > '" + shotPath + "'"}, "", "", env);
    ASSERT_EQ(shot.status, 0) << shot.err;
    std::string bytes = ReadAll(shotPath);
    const std::size_t size = bytes.size();
    const auto image = XwdImage::Parse(std::move(bytes));
    ASSERT_TRUE(image) << "not a true-colour window dump of " << size << " bytes";
    menu = ScreenPixel(*image, *geometry, 4, 4);           // the menu bar's first item
    background = ScreenPixel(*image, *geometry, 60, 150);  // the listing area, emptied
    menuWhite = Near(menu, 255, 255, 255);
    backgroundCyan = Near(background, 0, 170, 170);
  }
  EXPECT_TRUE(menuWhite) << Describe(menu);
  EXPECT_TRUE(backgroundCyan) << Describe(background);

  RunCommand({"timeout", "10", "xdotool", "windowfocus", window}, "", "", env);
  const auto key = RunCommand({"timeout", "10", "xdotool", "key", "l"}, "", "", env);
  EXPECT_EQ(key.status, 0) << key.err;
  EXPECT_EQ(varpu.WaitForExit(30000), 0);
}

}  // namespace
}  // namespace varpu::app_testing

// VARPU.CFG in the current directory that is no proper file: the reader neither
// blocks nor reads without end, and falls back to the program's directory.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "files/configuration.h"
#include "support/child_run.h"

namespace varpu::robustness {
namespace {

struct BadConfiguration {
  const char* name;
  std::function<void(const Scratch&)> make;  // makes VARPU.CFG in the directory
  std::string editor;                        // what the reader then takes
};

const BadConfiguration kCases[] = {
    {"fifo", [](const Scratch& d) { ::mkfifo((d / "VARPU.CFG").c_str(), 0644); },
     "/usr/bin/fallback"},
    {"dev_zero", [](const Scratch& d) { ::symlink("/dev/zero", (d / "VARPU.CFG").c_str()); },
     "/usr/bin/fallback"},
    {"directory", [](const Scratch& d) { ::mkdir((d / "VARPU.CFG").c_str(), 0755); },
     "/usr/bin/fallback"},
    {"symlink_loop", [](const Scratch& d) { ::symlink("VARPU.CFG", (d / "VARPU.CFG").c_str()); },
     "/usr/bin/fallback"},
    {"megabyte_line",
     [](const Scratch& d) { d.Write("VARPU.CFG", "/" + std::string(1 << 20, 'e')); },
     "/" + std::string(47, 'e')},
    {"nul_and_ctrl_z",
     [](const Scratch& d) { d.Write("VARPU.CFG", std::string("/bin/e\0d\x1A", 9)); }, "/bin/e?d"},
};

class BadConfigurationFile : public ::testing::TestWithParam<BadConfiguration> {};

TEST_P(BadConfigurationFile, ReadsBoundedOrFallsBack) {
  Scratch current;
  Scratch program;
  program.Write("VARPU.CFG", "/usr/bin/fallback\n");
  GetParam().make(current);
  const Configuration config = ReadConfiguration(current.path(), program.path());
  EXPECT_EQ(config.editorCommand, GetParam().editor);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadConfigurationFile, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace varpu::robustness

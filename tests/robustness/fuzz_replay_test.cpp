// Every seed and every stored crash input of the fuzz targets, replayed through the
// same entry functions, so that a mended fault stays mended in ordinary builds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_entries.h"

namespace varpu::fuzzing {
namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

struct Target {
  const char* name;
  Entry entry;
};

const Target kTargets[] = {
    {"translate_line", FuzzTranslateLine},
    {"program_file", FuzzProgramFile},
    {"executor", FuzzExecutor},
    {"differential", FuzzDifferential},
    {"headless_script", FuzzHeadlessScript},
    {"configuration", FuzzConfiguration},
};

std::vector<std::filesystem::path> StoredInputs(const std::string& target) {
  std::vector<std::filesystem::path> files;
  for (const char* kind : {"corpus", "regress"}) {
    const std::filesystem::path dir =
        std::filesystem::path(VARPU_SOURCE_DIR) / "fuzz" / kind / target;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& item : std::filesystem::directory_iterator(dir))
      if (item.is_regular_file() && item.path().filename().string()[0] != '.')
        files.push_back(item.path());
  }
  return files;
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, StoredInputsRunToTheirEnd) {
  const std::vector<std::filesystem::path> files = StoredInputs(GetParam().name);
  ASSERT_FALSE(files.empty()) << "no seed corpus for " << GetParam().name;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace varpu::fuzzing

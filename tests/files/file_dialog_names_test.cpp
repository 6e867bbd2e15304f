// The names the file dialog offers and how a cell shows them.

#include "files/file_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace varpu {
namespace {

using varpu::testing::TempDir;
using Names = std::vector<std::string>;

TEST(CollectProgramFiles, TakesRegularVisibleFilesSorted) {
  TempDir dir;
  for (const char* name : {"B.ASM", "A.TXT", "C", ".hidden", "a.txt", "\xC3\xA4.asm"})
    dir.Write(name, "x");
  std::filesystem::create_directory(dir / "subdir");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("B.ASM", (dir / "link").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (dir / "dangling").c_str()), 0);
  EXPECT_EQ(CollectProgramFiles(dir.path()),
            (Names{"A.TXT", "B.ASM", "C", "a.txt", "link", "\xC3\xA4.asm"}));
}

TEST(CollectProgramFiles, KeepsAtMost60) {
  TempDir dir;
  for (int i = 0; i < 75; ++i) dir.Write("f" + std::to_string(i), "");
  const Names names = CollectProgramFiles(dir.path());
  EXPECT_EQ(names.size(), 60u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(SortProgramNames, OrdersByUnsignedBytesShorterPrefixFirst) {
  const struct {
    Names in, out;
  } cases[] = {
      {{}, {}},
      {{"ONLY"}, {"ONLY"}},
      {{"AB", "A", "ABC", "B"}, {"A", "AB", "ABC", "B"}},
      {{"\x84", "z", "Z", "1"}, {"1", "Z", "z", "\x84"}},
      {{"c", "b", "a", "b"}, {"a", "b", "b", "c"}},
  };
  for (auto c : cases) {
    SortProgramNames(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(ShortDisplayName, ConvertsAndShortensForTheCell) {
  const struct {
    std::string raw, shown;
  } cases[] = {
      {"PROG.ASM", "PROG.ASM"},
      {"exactly12.ab", "exactly12.ab"},
      {"a_long_program.asm", "a_long_prog~"},
      {"\xC3\xA4\xC3\xB6.asm", "\x84\x94.asm"},  // UTF-8 name
      {"\xE2\x82\xAC.asm", "?.asm"},             // no glyph
      {"bad\xFF.asm", "bad?.asm"},               // not UTF-8
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortDisplayName(c.raw), c.shown) << c.raw;
}

}  // namespace
}  // namespace varpu

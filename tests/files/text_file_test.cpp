// Bounded reading of text files: line ends, encodings, limits, refused files.

#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>

#include "support/temp_dir.h"

namespace varpu::platform {
namespace {

using varpu::testing::TempDir;
using Lines = std::vector<std::string>;

struct LineEndCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

TEST(TextFile, SplitsAtEveryLineEndAndStopsAtCtrlZ) {
  const LineEndCase cases[] = {
      {"mixed", "A\rB\nC\r\nD", {"A", "B", "C", "D"}},
      {"final LF ends the text", "A\n", {"A"}},
      {"final CR LF ends the text", "A\r\n", {"A"}},
      {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
      {"empty lines count", "\n\r\n\r", {"", "", ""}},
      {"empty file", "", {}},
      {"Ctrl-Z ends the text",
       "A\nB\x1a"
       "C\nD\n",
       {"A", "B"}},
      {"Ctrl-Z after a line end", "A\r\n\x1a\r\nB", {"A"}},
      {"Ctrl-Z at the start",
       "\x1a"
       "A",
       {}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const auto read = ReadTextFile(dir.Write("t", c.bytes), 512, 39);
    EXPECT_TRUE(read.opened) << c.name;
    EXPECT_EQ(read.lines, c.lines) << c.name;
    EXPECT_FALSE(read.moreFollows) << c.name;
  }
}

TEST(TextFile, CrLfSplitAcrossChunksIsOneLineEnd) {
  TempDir dir;
  std::string bytes(64 * 1024 - 1, 'x');
  bytes += "\r\nB";  // the CR is the last byte of the first chunk
  const auto read = ReadTextFile(dir.Write("t", bytes), 512, 39);
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_EQ(read.lines[0], std::string(39, 'x'));
  EXPECT_EQ(read.lines[1], "B");
}

TEST(TextFile, EncodingIsDecidedForTheWholeFile) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
    bool utf8;
  };
  const Case cases[] = {
      {"UTF-8", "\xC3\xA4\xC3\xB6\xC3\xA5\n\xC3\x84", {"\x84\x94\x86", "\x8E"}, true},
      {"UTF-8 with BOM",
       "\xEF\xBB\xBF"
       "A\xC3\xA4\nB",
       {"A\x84", "B"},
       true},
      {"code page 437", "\x84\x94\n\x8E", {"\x84\x94", "\x8E"}, false},
      {"one bad byte late makes every line code page 437",
       "\xC3\xA4\nok\n\xFF",
       {"\xC3\xA4", "ok", "\xFF"},
       false},
      {"UTF-8 without a glyph becomes ?",
       "\xE2\x82\xAC"
       "1",
       {"?1"},
       true},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const auto read = ReadTextFile(dir.Write("t", c.bytes), 512, 39);
    EXPECT_EQ(read.lines, c.lines) << c.name;
    EXPECT_EQ(read.utf8, c.utf8) << c.name;
  }
}

TEST(TextFile, CutsToMaxLengthCharactersAfterConversion) {
  TempDir dir;
  std::string twoByte, fourByte;
  for (int i = 0; i < 45; ++i) twoByte += "\xC3\xA4";
  for (int i = 0; i < 45; ++i) fourByte += "\xF0\x9F\x98\x80";
  const auto read = ReadTextFile(
      dir.Write("t", twoByte + "\n" + fourByte + "\n" + std::string(50, 'a') + "\n" + "end"), 512,
      39);
  ASSERT_EQ(read.lines.size(), 4u);
  EXPECT_TRUE(read.utf8);
  EXPECT_EQ(read.lines[0], std::string(39, '\x84'));
  EXPECT_EQ(read.lines[1], std::string(39, '?'));
  EXPECT_EQ(read.lines[2], std::string(39, 'a'));
  EXPECT_EQ(read.lines[3], "end");
}

TEST(TextFile, StopsAfterMaxLinesAndTellsWhetherMoreFollowed) {
  struct Case {
    const char* name;
    std::string tail;
    bool more;
  };
  const Case cases[] = {
      {"exactly the limit", "", false},
      {"one line more", "extra\n", true},
      {"an empty line more", "\n", true},
      {"only Ctrl-Z after",
       "\x1a"
       "junk",
       false},
  };
  std::string body;
  for (int i = 0; i < 512; ++i) body += "L" + std::to_string(i) + "\r\n";
  TempDir dir;
  for (const auto& c : cases) {
    const auto read = ReadTextFile(dir.Write("t", body + c.tail), 512, 39);
    ASSERT_EQ(read.lines.size(), 512u) << c.name;
    EXPECT_EQ(read.lines[511], "L511") << c.name;
    EXPECT_EQ(read.moreFollows, c.more) << c.name;
  }
}

TEST(TextFile, HugeSingleLineKeepsOnlyItsStart) {
  TempDir dir;
  std::string bytes(8 * 1024 * 1024, 'z');
  bytes.replace(0, 3, "ABC");
  const auto read = ReadTextFile(dir.Write("big", bytes), 512, 39);
  ASSERT_EQ(read.lines.size(), 1u);
  EXPECT_EQ(read.lines[0], "ABC" + std::string(36, 'z'));
}

TEST(TextFile, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink((dir / "loop").c_str(), (dir / "loop").c_str()), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {dir.path(), "se on hakemisto"},
      {dir / "fifo", "se ei ole tavallinen tiedosto"},  // would block if opened plainly
      {"/dev/zero", "se ei ole tavallinen tiedosto"},   // would never end
      {dir / "missing", "tiedostoa ei l\x94ydy"},
      {dir / "loop", "symbolisten linkkien silmukka"},
  };
  for (const auto& c : cases) {
    const auto read = ReadTextFile(c.path, 512, 39);
    EXPECT_FALSE(read.opened) << c.path;
    EXPECT_EQ(read.reason, c.reason) << c.path;
    EXPECT_TRUE(read.lines.empty()) << c.path;
  }
}

TEST(TextFile, ReadFileBytesTakesAWholeFileUpToItsLimit) {
  TempDir dir;
  const std::string bytes =
      "A\r\nB\x1a\x84\n" + std::string(70000, 'z');  // over one chunk, kept as it is
  std::string read, reason;
  ASSERT_TRUE(ReadFileBytes(dir.Write("t", bytes), bytes.size(), read, reason)) << reason;
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(ReadFileBytes(dir / "t", bytes.size() - 1, read, reason));
  EXPECT_EQ(reason, "tiedosto on liian suuri");
  EXPECT_TRUE(read.empty());
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(ReadFileBytes(dir / "fifo", 100, read, reason));
  EXPECT_EQ(reason, "se ei ole tavallinen tiedosto");
}

TEST(TextFile, WriteAllBytesReportsAFullDevice) {
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int err = 0;
  EXPECT_FALSE(WriteAllBytes(fd, "data", err));
  EXPECT_EQ(err, ENOSPC);
  ::close(fd);
}

}  // namespace
}  // namespace varpu::platform

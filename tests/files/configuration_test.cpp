// VARPU.CFG, the help file's place, and starting the editor.

#include "files/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "support/temp_dir.h"

namespace varpu {
namespace {

using varpu::testing::ReadAll;
using varpu::testing::TempDir;

class ConfigurationTest : public ::testing::Test {
 protected:
  ConfigurationTest() {
    std::filesystem::create_directory(root / "cur");
    std::filesystem::create_directory(root / "prog");
  }
  TempDir root;
  std::string cur = root / "cur", prog = root / "prog";
};

TEST_F(ConfigurationTest, CurrentDirectoryComesFirst) {
  root.Write("prog/VARPU.CFG", "/usr/bin/prog-editor\n");
  EXPECT_EQ(ReadConfiguration(cur, prog).editorCommand, "/usr/bin/prog-editor");
  root.Write("cur/VARPU.CFG", "/usr/bin/cur-editor\r\nsecond line\n");
  const Configuration config = ReadConfiguration(cur, prog);
  EXPECT_EQ(config.editorCommand, "/usr/bin/cur-editor");
  EXPECT_EQ(config.programDirectory, prog + "/");
}

TEST_F(ConfigurationTest, FirstLineAsWrittenCutTo48) {
  const struct {
    std::string file, command;
  } cases[] = {
      {std::string(60, 'e') + "\n", std::string(48, 'e')},
      {"  /bin/ed -s \t\n", "  /bin/ed -s \t"},
      {"\n/bin/ed\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    root.Write("cur/VARPU.CFG", c.file);
    EXPECT_EQ(ReadConfiguration(cur, prog).editorCommand, c.command) << c.file;
  }
}

TEST_F(ConfigurationTest, AnInstalledProgramFindsTheOneInShare) {
  std::filesystem::create_directories(root / "usr/share/varpu");
  std::filesystem::create_directories(root / "usr/bin");
  root.Write("usr/share/varpu/VARPU.CFG", "/usr/bin/varpu-edit\n");
  EXPECT_EQ(ReadConfiguration(cur, root / "usr/bin").editorCommand, "/usr/bin/varpu-edit");
  root.Write("usr/bin/VARPU.CFG", "/usr/bin/beside\n");
  EXPECT_EQ(ReadConfiguration(cur, root / "usr/bin").editorCommand, "/usr/bin/beside");
}

TEST_F(ConfigurationTest, NoFileKeepsNoEditor) {
  EXPECT_EQ(ReadConfiguration(cur, prog).editorCommand, "<EI EDITORIA>");
}

TEST_F(ConfigurationTest, HelpFileBesideTheProgramThenInShare) {
  std::filesystem::create_directories(root / "share/varpu");
  std::filesystem::create_directories(root / "bin");
  const Configuration config{"", root / "bin/"};
  EXPECT_EQ(HelpFilePath(config, "VARPU.TX1"), root / "bin/VARPU.TX1");
  root.Write("share/varpu/VARPU.TX1", "help");
  EXPECT_EQ(HelpFilePath(config, "VARPU.TX1"), root / "share/varpu/VARPU.TX1");
  root.Write("bin/VARPU.TX1", "help");
  EXPECT_EQ(HelpFilePath(config, "VARPU.TX1"), root / "bin/VARPU.TX1");
}

// A fake editor that records its arguments, each ended by a NUL byte.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    editor =
        dir.Write("editor", "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > '" + (dir / "args") + "'\n");
    ::chmod(editor.c_str(), 0755);
  }
  std::string RecordedArguments() { return ReadAll(dir / "args"); }
  TempDir dir;
  std::string editor;
};

TEST_F(EditorTest, FileNameArrivesAsOneUntouchedArgument) {
  const std::string names[] = {
      "with blank.asm", "it's \"quoted\".asm", "$(touch hacked)", "a;b|c&d", "-rf",
      "*.asm",          "\xC3\xA4\xFF.asm"};
  for (const auto& name : names) {
    ASSERT_EQ(RunEditorProgram(editor, name), 0) << name;
    EXPECT_EQ(RecordedArguments(), std::string("1\0", 2) + name + std::string(1, '\0')) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "hacked"));
}

TEST_F(EditorTest, EmptyFileNameGivesNoArgument) {
  ASSERT_EQ(RunEditorProgram(editor, ""), 0);
  EXPECT_EQ(RecordedArguments(), std::string("0\0", 2));
}

TEST_F(EditorTest, FailedStartsGiveTheirCodes) {
  const std::string plain = dir.Write("plain", "#!/bin/sh\n");
  ::chmod(plain.c_str(), 0644);
  const struct {
    std::string command;
    int code;
  } cases[] = {
      {dir / "missing", 2}, {"<EI EDITORIA>", 2}, {"", 2},   {plain + "/x", 2},
      {plain, 5},           {dir.path(), 5},      {"sh", 2},  // no PATH search
  };
  for (const auto& c : cases) EXPECT_EQ(RunEditorProgram(c.command, "f.asm"), c.code) << c.command;
}

TEST_F(EditorTest, AnEditorThatFoundNoEditorSaysSoBy127) {
  for (const auto& [status, code] : {std::pair{127, kNoEditorFound}, {1, 0}, {126, 0}}) {
    const std::string child =
        dir.Write("exits", "#!/bin/sh\nexit " + std::to_string(status) + "\n");
    ::chmod(child.c_str(), 0755);
    EXPECT_EQ(RunEditorProgram(child, "f.asm"), code) << status;
  }
}

TEST(EditorErrorCode, MapsErrnoToDosErrorNumbers) {
  const std::pair<int, int> cases[] = {{0, 0},     {ENOENT, 2},  {ENOTDIR, 2}, {EACCES, 5},
                                       {EPERM, 5}, {ENOEXEC, 5}, {ENOMEM, 8},  {E2BIG, 8},
                                       {EIO, 1},   {ELOOP, 1}};
  for (const auto& [err, code] : cases) EXPECT_EQ(EditorErrorCode(err), code) << err;
}

}  // namespace
}  // namespace varpu

#include "files/program_loader.h"

#include "machine/int_text.h"
#include "platform/text_file.h"

namespace varpu {

namespace {
unsigned char UpperStatementChar(unsigned char c) {
  if (c == '\t') return ' ';
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0x84: return 0x8E;  // ä -> Ä
    case 0x94: return 0x99;  // ö -> Ö
    case 0x86: return 0x8F;  // å -> Å
    default: return c;
  }
}
}  // namespace

std::string ConvertSourceLine(const std::string& line) {
  std::string converted = line;
  for (char& c : converted) {
    if (c == ';') break;  // a comment keeps its case and its tabs
    c = static_cast<char>(UpperStatementChar(static_cast<unsigned char>(c)));
  }
  converted.push_back(' ');
  return converted;
}

LoadOutcome ReadProgramText(const std::string& path, SourceStore& store,
                            const MemoryImage& memory) {
  LoadOutcome outcome;
  const auto contents = platform::ReadTextFile(path, kMemorySize, kFileLineLength);
  if (!contents.opened) {
    outcome.status = LoadStatus::CannotOpen;
    outcome.reason = contents.reason;
  } else if (contents.moreFollows) {
    outcome.status = LoadStatus::TooManyLines;
  }
  const int count = static_cast<int>(contents.lines.size());
  for (int i = 0; i < count; ++i) store.lines[i] = ConvertSourceLine(contents.lines[i]);
  for (int i = count; i < kMemorySize; ++i) store.lines[i] = IntToText(memory[i]);
  store.lastLine = count - 1;
  store.translated = false;
  return outcome;
}

}  // namespace varpu

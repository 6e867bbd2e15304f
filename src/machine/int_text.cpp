/*
 * Formats machine words in decimal, with IntToText building its string through AppendInt.
 */
#include "machine/int_text.h"

#include <charconv>

namespace varpu {

void AppendInt(std::string& out, MachineWord n) {
  // Room for the longest text, 11 characters, so to_chars cannot run out.
  char buffer[12];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  out.append(buffer, result.ptr);
}

std::string IntToText(MachineWord n) {
  std::string text;
  AppendInt(text, n);
  return text;
}

}  // namespace varpu

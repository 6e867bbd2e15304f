#pragma once
// The numbers a batch run reads: from --input or from standard input, decimal
// integers separated by blanks, commas or line ends, taken one at a time. A token
// is read to at most 4096 characters; a longer one is a bad token.

#include <istream>
#include <optional>
#include <string>

#include "machine/word.h"

namespace varpu::app {

struct NumberRead {
  enum class Status { Number, End, BadToken } status = Status::End;
  MachineWord value = 0;
  std::string token;  // the offending text for BadToken
};

class NumberInput {
 public:
  // Reads from the given text (--input).
  explicit NumberInput(std::string text);
  // Reads from a stream lazily, so that a pipe is read only as far as needed.
  explicit NumberInput(std::istream& stream);

  NumberRead Next();

 private:
  std::optional<std::string> NextToken();
  int NextChar();  // -1 at the end
  void KeepSignificant(char c);

  std::string text_;
  std::size_t position_ = 0;
  std::istream* stream_ = nullptr;
  std::string significant_;  // the token without its leading zeros, bounded
  bool tokenCut_ = false;    // the token was longer than is read, or its value than is kept
};

// A decimal MachineWord with an optional sign, nothing else.
std::optional<MachineWord> ParseMachineWord(const std::string& token);

}  // namespace varpu::app

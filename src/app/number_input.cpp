#include "app/number_input.h"

#include <limits>

#include "common/decimal.h"

namespace varpu::app {

namespace {
bool IsSeparator(int c) { return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r'; }
constexpr std::size_t kLongestToken = 64;  // enough to name a bad token, bounded
// No number is this long even with its leading zeros; reading a token stops there,
// so that input without a separator (/dev/zero) is not read for ever.
constexpr std::size_t kLongestReadToken = 4096;
}  // namespace

NumberInput::NumberInput(std::string text) : text_(std::move(text)) {}
NumberInput::NumberInput(std::istream& stream) : stream_(&stream) {}

int NumberInput::NextChar() {
  if (stream_) {
    const int c = stream_->get();
    return stream_->good() ? static_cast<unsigned char>(c) : -1;
  }
  if (position_ >= text_.size()) return -1;
  return static_cast<unsigned char>(text_[position_++]);
}

std::optional<std::string> NumberInput::NextToken() {
  int c = NextChar();
  while (c != -1 && IsSeparator(c)) c = NextChar();
  if (c == -1) return std::nullopt;
  std::string token;  // as typed, for the message; bounded
  bool shown = true;
  significant_.clear();
  for (std::size_t length = 1; c != -1 && !IsSeparator(c); ++length) {
    if (token.size() < kLongestToken) token.push_back(static_cast<char>(c));
    else shown = false;
    KeepSignificant(static_cast<char>(c));
    if (length == kLongestReadToken) {
      tokenCut_ = true;  // the rest is not read: the run ends at this token
      break;
    }
    c = NextChar();
  }
  if (!shown) token += "...";
  return token;
}

// Leading zeros say nothing of the value, so a long run of them is dropped as it
// comes; what is left must still fit the bound.
void NumberInput::KeepSignificant(char c) {
  const std::size_t signs =
      !significant_.empty() && (significant_[0] == '-' || significant_[0] == '+') ? 1 : 0;
  if (significant_.size() == signs + 1 && significant_.back() == '0' && c >= '0' && c <= '9') {
    significant_.back() = c;
    return;
  }
  if (significant_.size() < kLongestToken) significant_.push_back(c);
  else tokenCut_ = true;
}

NumberRead NumberInput::Next() {
  NumberRead read;
  tokenCut_ = false;
  const auto token = NextToken();
  if (!token) return read;
  const auto value = tokenCut_ ? std::nullopt : ParseMachineWord(significant_);
  if (value) {
    read.status = NumberRead::Status::Number;
    read.value = *value;
  } else {
    read.status = NumberRead::Status::BadToken;
    read.token = *token;
  }
  return read;
}

std::optional<MachineWord> ParseMachineWord(const std::string& token) {
  return ParseDecimal(token, std::numeric_limits<MachineWord>::min(),
                      std::numeric_limits<MachineWord>::max());
}

}  // namespace varpu::app

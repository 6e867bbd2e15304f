/*
 * Packs the five fields into one machine word and translates between register names and numbers.
 * Both directions use fixed tables, in which R6 and R7 can be entered but are labelled SP and FP.
 */
#include "machine/instruction.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace varpu {

MachineWord EncodeInstruction(int opcode, int firstReg, int mode, int indexReg, int addrPart) {
  std::uint32_t bits = static_cast<std::uint32_t>(opcode & 0xFF) << 24;
  bits |= static_cast<std::uint32_t>(firstReg & 7) << 21;
  bits |= static_cast<std::uint32_t>(mode & 3) << 19;
  bits |= static_cast<std::uint32_t>(indexReg & 7) << 16;
  // The address part is sign and magnitude, not two's complement: -5 becomes magnitude 5 with bit
  // 15 set, 0x8005, which DecodeInstruction turns back into -5.
  bits |= static_cast<std::uint32_t>(std::abs(addrPart)) & 0x7FFFu;
  if (addrPart < 0) bits |= 0x8000u;
  return static_cast<MachineWord>(bits);
}

namespace {
constexpr std::array<std::string_view, 10> kRegisterNames = {"R0", "R1", "R2", "R3", "R4",
                                                             "R5", "R6", "R7", "SP", "FP"};
constexpr std::array<std::string_view, 8> kRegisterLabels = {"R0", "R1", "R2", "R3",
                                                             "R4", "R5", "SP", "FP"};
}  // namespace

std::optional<int> RegisterByName(std::string_view name) {
  for (std::size_t i = 0; i < kRegisterNames.size(); ++i) {
    // Entries 8 and 9 are SP and FP; subtracting 2 gives 6 and 7, the numbers of R6 and R7.
    if (kRegisterNames[i] == name) return i < 8 ? static_cast<int>(i) : static_cast<int>(i) - 2;
  }
  return std::nullopt;
}

std::string_view RegisterLabel(int r) {
  return kRegisterLabels.at(static_cast<std::size_t>(r & 7));
}

}  // namespace varpu

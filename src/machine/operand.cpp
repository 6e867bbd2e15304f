#include "machine/operand.h"

#include <string_view>

#include "machine/exceptions.h"
#include "machine/int_text.h"
#include "machine/opcode_table.h"

namespace varpu {

namespace {

// Appends to the commentary only when it is read; the step stays free of string work otherwise.
class Commentary {
 public:
  Commentary(std::string& text, bool enabled) : text_(text), enabled_(enabled) {
    if (enabled_) text_.clear();
  }
  Commentary& operator<<(std::string_view part) {
    if (enabled_) text_.append(part);
    return *this;
  }
  Commentary& operator<<(MachineWord n) {
    if (enabled_) AppendInt(text_, n);
    return *this;
  }

 private:
  std::string& text_;
  bool enabled_;
};

void DirectSentence(const InstructionFields& f, MachineWord operand, Commentary& text) {
  if (f.addrPart == 0 && f.indexReg > 0) {
    if (f.opcode == static_cast<int>(Opcode::POP)) {
      text << "Suora rekisteriosoitus: kohde R" << f.indexReg << ".";
    } else {
      text << "Suora rekisteriosoitus: arvo " << operand << ".";
    }
  } else if (IsAddressInstruction(f.opcode)) {
    text << "Suora muistiosoitus: osoite " << operand << ".";
  } else if (HasNoOperand(f.opcode)) {
    text << "Osoiteosa merkitykset\x94n.";
  } else {
    text << "V\x84lit\x94n operandi: arvo " << operand << ".";
  }
}

bool FetchOnce(ExecutionContext& cx, Commentary& text) {
  Machine& m = cx.machine;
  const InstructionFields& f = m.decoded;
  const bool address = IsAddressInstruction(f.opcode);
  if (f.addrPart == 0 && f.indexReg > 0) {
    text << "Ep\x84suora rekisteriosoitus: osoite " << m.operand;
  } else if (address) {
    text << "Ep\x84suora muistiosoitus: osoite " << m.operand;
  } else {
    text << "Suora muistiosoitus: osoite " << m.operand;
  }
  if (!CheckAddress(cx.session, cx.dialogs, m.operand)) return false;
  m.operand = m.memory[static_cast<std::size_t>(m.operand)];
  text << (address ? ",osoite " : ",arvo ") << m.operand << ".";
  return true;
}

bool FetchTwice(ExecutionContext& cx, Commentary& text) {
  Machine& m = cx.machine;
  if (!CheckAddress(cx.session, cx.dialogs, m.operand)) return false;
  text << "Ep\x84suora muistiosoitus: osoite " << m.operand;
  m.operand = m.memory[static_cast<std::size_t>(m.operand)];
  text << ",osoite " << m.operand;
  if (!CheckAddress(cx.session, cx.dialogs, m.operand)) return false;
  m.operand = m.memory[static_cast<std::size_t>(m.operand)];
  text << ",arvo " << m.operand << ".";
  return true;
}

}  // namespace

bool ComputeOperandExplained(ExecutionContext& cx) {
  Machine& m = cx.machine;
  const InstructionFields& f = m.decoded;
  m.operand = f.indexReg != 0 ? WrapAdd(cx.R(f.indexReg), f.addrPart) : f.addrPart;
  Commentary text(m.commentText, cx.commentWanted);
  text << "Indeksointi R" << f.indexReg << ". ";
  switch (f.mode) {
    case 0: DirectSentence(f, m.operand, text); return true;
    case 1: return FetchOnce(cx, text);
    case 2: return FetchTwice(cx, text);
    default: return true;  // mode 3 fetches nothing and explains nothing
  }
}

}  // namespace varpu

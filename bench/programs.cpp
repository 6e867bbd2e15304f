/*
 * Builds assembler source as strings and writes it to disk, so that a benchmark can load it as an
 * ordinary program file. The loop texts end in a DC cell holding the iteration count, which the
 * COMP of each round reads. The translation text comes from line patterns and arithmetic on the
 * line index, so it is the same on every call.
 */
#include "programs.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace varpu::bench {

std::string CountingLoopText(long long iterations) {
  return "        LOAD  R1, =0\n"
         "KIERROS ADD   R1, =1\n"
         "        COMP  R1, RAJA\n"
         "        JLES  KIERROS\n"
         "        SVC   SP, =HALT\n"
         "RAJA    DC    " +
         std::to_string(iterations) + "\n";
}

// The ADD at MALLI lies behind EXIT and runs only as the copy stored at PAIKKA; the NOP it
// replaces is one step too, so the first round counts like the rest.
std::string MixedProgramText(long long iterations) {
  return "        LOAD  R1, =0\n"
         "KIERROS ADD   R1, =1\n"
         "        PUSH  SP, R1\n"
         "        CALL  SP, ALI\n"
         "        POP   SP, R2\n"
         "        COMP  R1, RAJA\n"
         "        JLES  KIERROS\n"
         "        SVC   SP, =HALT\n"
         "ALI     PUSH  SP, R1\n"
         "        PUSH  SP, R2\n"
         "        LOAD  R3, MALLI\n"
         "        STORE R3, PAIKKA  ; a NOP the first time, then the ADD below\n"
         "PAIKKA  NOP\n"
         "        POP   SP, R2\n"
         "        POP   SP, R1\n"
         "        EXIT  SP, =0\n"
         "MALLI   ADD   R4, =1\n"
         "RAJA    DC    " +
         std::to_string(iterations) + "\n";
}

namespace {

// One code line: a label every 12 lines, operands that name labels and cells.
std::string CodeLine(int i) {
  const std::string label = i % 12 == 0 && i / 12 < 40 ? "L" + std::to_string(i / 12) : "";
  static const char* const kForms[] = {"LOAD  R1, D%", "ADD   R1, =%", "COMP  R1, D%",
                                       "JLES  L#",     "STORE R1, D%", "SUB   R2, 3(R1)",
                                       "PUSH  SP, D%", "POP   SP, R3"};
  std::string form = kForms[i % 8];
  const std::size_t cell = form.find('%');
  if (cell != std::string::npos) form.replace(cell, 1, std::to_string(1 + i % 8));
  const std::size_t target = form.find('#');
  if (target != std::string::npos) form.replace(target, 1, std::to_string((i * 7) % 40));
  std::string line = label;
  line.resize(8, ' ');
  return line + form + "\n";
}

}  // namespace

std::string TranslationProgramText() {
  std::string text;
  // 503 patterned lines, the HALT line and 8 cells make 512.
  constexpr int kCodeLines = 512 - 8;
  for (int i = 0; i < kCodeLines - 1; ++i) text += CodeLine(i);
  text += "        SVC   SP, =HALT\n";
  for (int d = 1; d <= 8; ++d)
    text += "D" + std::to_string(d) + "      DC    " + std::to_string(d * 11) + "\n";
  return text;
}

std::string WriteTemporaryProgram(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
  return path.string();
}

}  // namespace varpu::bench

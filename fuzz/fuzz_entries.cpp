/*
 * Turns raw fuzzer bytes into inputs for the assembler, program loader, executor, script parser
 * and configuration reader. Each entry point builds its state afresh, runs the code and checks
 * properties that must hold whatever the bytes were; a failed check aborts the process, which the
 * fuzzer records as a crash. The executor entries cut the bytes into words in a fixed order, so
 * changing that order changes what a saved input means. Rejected input is a normal outcome and
 * simply ends the case.
 */
#include "fuzz_entries.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/assembler.h"
#include "files/configuration.h"
#include "files/program_loader.h"
#include "machine/int_text.h"
#include "machine/run_program.h"
#include "platform/headless/headless_script.h"
#include "silent_ports.h"
#include "support/run_comparison.h"

namespace varpu::fuzzing {

namespace {

// Random words can form an endless loop, so both the plain runs and the comparison with the
// reference stop here.
constexpr int kStepBound = 4000;

// A broken invariant must stop the fuzzer with the input that caused it.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// Takes up to four bytes, high byte first, and moves the caller's pointer and size along. When
// data runs out the word is built from what is left: a final 12 34 gives 0x1234, and after that
// every word is 0. Short inputs thus still fill a whole machine.
std::uint32_t TakeWord(const std::uint8_t*& data, std::size_t& size) {
  std::uint32_t word = 0;
  for (int k = 0; k < 4 && size > 0; ++k, ++data, --size) word = (word << 8) | *data;
  return word;
}

void RequireSaneMachine(const Machine& m) {
  Require(m.commentText.size() <= 255, "commentary longer than 255 characters");
}

// Checking after each instruction makes the abort happen at the one that broke the invariant, not
// up to 4000 steps later.
void RunBounded(Session& session, SilentPorts& screen) {
  for (int step = 0; step < kStepBound && !session.machine.runStopped(); ++step) {
    ExecuteInstruction(session, screen.Ports());
    RequireSaneMachine(session.machine);
  }
}

void RequireSaneSymbols(const SymbolTable& symbols) {
  // Slots are numbered from 1, and a full table leaves nextFree one past the last, hence the + 1.
  Require(symbols.nextFree >= 1 && symbols.nextFree <= kSymbolSlots + 1,
          "symbol slot out of range");
  for (const SymbolEntry& entry : symbols.slots)
    Require(entry.name.size() <= kSymbolNameLength, "symbol name longer than 8");
}

// The bytes as a file that has a path but lives in memory, so the loader opens it
// as it opens any regular file without the fuzzer touching the disk.
class MemoryFile {
 public:
  // A write may take fewer bytes than asked, so the loop goes on from where it stopped. Empty
  // input skips the loop and leaves an empty file.
  MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("program", 0)) {
    Require(fd_ >= 0, "memfd_create failed");
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = ::write(fd_, data + done, size - done);
      Require(n > 0, "writing the memory file failed");
      done += static_cast<std::size_t>(n);
    }
  }
  ~MemoryFile() { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  // Opening this path gives a new file position at the start, although fd_ stands at the end after
  // writing. The path works only while this object lives.
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

}  // namespace

void FuzzTranslateLine(const std::uint8_t* data, std::size_t size) {
  auto session = std::make_unique<Session>();
  SymbolTable symbols;
  SilentPorts screen;
  // The line sits in the middle of a short program so that forward and backward
  // references and the storage around it all come into play.
  const std::string line(reinterpret_cast<const char*>(data),
                         std::min<std::size_t>(size, kFileLineLength));
  // The fuzzed line is number 1, between a line that defines X and a closing HALT.
  LoadProgramLines({"X DC 5", line, "HALT"}, *session);
  // The table is kept between the passes, so the second meets the names the first entered. It runs
  // whatever the first made of the line.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int lineNo = 0; lineNo <= session->source.lastLine; ++lineNo)
      TranslateLine(*session, symbols, screen.AssemblyPortsOf(), lineNo, pass);
    RequireSaneSymbols(symbols);
  }
}

void FuzzProgramFile(const std::uint8_t* data, std::size_t size) {
  auto session = std::make_unique<Session>();
  SymbolTable symbols;
  SilentPorts screen;
  const MemoryFile file(data, size);
  const LoadOutcome outcome = LoadProgramFile(file.Path(), *session);
  // The file surely exists, so this status would mean a fault in the setup or the loader; the
  // other outcomes are accepted.
  Require(outcome.status != LoadStatus::CannotOpen, "an in-memory file could not be opened");
  // lastLine is an index, so a one-line program has 0, and -1 is the lowest value allowed.
  Require(session->source.lastLine >= -1 && session->source.lastLine < kMemorySize,
          "lastLine out of range");
  for (const std::string& line : session->source.lines)
    Require(line.size() <= kFileLineLength + 1, "stored line longer than 40");  // with its blank
  const bool translated = AssembleProgram(*session, symbols, screen.AssemblyPortsOf());
  RequireSaneSymbols(symbols);
  if (!translated) return;
  Machine& m = session->machine;
  // The run needs these start values: execution from word 0, the frame pointer on the last program
  // line and the stack pointer at the initial top of the stack.
  m.pc = 0;
  m.registers[kFramePointer] = session->source.lastLine;
  m.registers[kStackPointer] = m.initialSP;
  screen.stepsShown = false;
  screen.commentWanted = false;
  RunBounded(*session, screen);
}

void FuzzExecutor(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  auto session = std::make_unique<Session>();
  SilentPorts screen;
  // The low four bits are switches and the high four set the supply of input numbers. 0x35 turns
  // on commentWanted and commentary, leaves stepsShown and lineByLine off, and gives 3 * 4 = 12
  // numbers.
  const std::uint8_t modes = *data++;
  --size;
  screen.commentWanted = (modes & 1) != 0;
  screen.stepsShown = (modes & 2) != 0;
  session->settings.commentary = (modes & 4) != 0;
  session->settings.lineByLine = (modes & 8) != 0;
  screen.numbersLeft = (modes >> 4) * 4;
  Machine& m = session->machine;
  for (MachineWord& r : m.registers) r = static_cast<MachineWord>(TakeWord(data, size));
  m.pc = static_cast<MachineWord>(TakeWord(data, size) % 600);  // mostly valid, sometimes not
  m.initialSP = static_cast<int>(TakeWord(data, size) % kMemorySize);
  m.stackHighWater = m.initialSP;
  // Memory is filled last, so a short input still sets the registers and start values, and the
  // remaining words are 0.
  for (MachineWord& word : m.memory) word = static_cast<MachineWord>(TakeWord(data, size));
  session->source.lastLine = m.initialSP;
  RunBounded(*session, screen);
}

void FuzzDifferential(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  testing::RandomProgram image;
  // Between 0 and 15 input numbers; they are taken after the registers and start values but before
  // memory, so this count shifts where the memory image begins.
  const int numbers = *data++ % 16;
  --size;
  for (MachineWord& r : image.registers) r = static_cast<MachineWord>(TakeWord(data, size));
  const std::uint32_t starts = TakeWord(data, size);  // FP's and SP's, signed 16 bits each
  // The narrowing keeps the sign: 0xFFFF0010 gives lastLine -1 and initialSP 16, so starts outside
  // memory are tried too.
  image.lastLine = static_cast<std::int16_t>(starts >> 16);
  image.initialSP = static_cast<std::int16_t>(starts & 0xFFFFu);
  for (int k = 0; k < numbers; ++k)
    image.input.push_back(static_cast<MachineWord>(TakeWord(data, size)));
  for (MachineWord& word : image.memory) word = static_cast<MachineWord>(TakeWord(data, size));
  testing::ComparisonSetting setting;
  setting.maxSteps = kStepBound;
  reference::ReferenceRun run;
  // An empty string means agreement. A difference is printed before Require aborts, because
  // Require's own message does not say where the two differ.
  const std::string difference = testing::DifferenceOnAnyPath(image, setting, run);
  if (!difference.empty())
    std::fprintf(stderr, "VARPU and the reference differ on %s\n", difference.c_str());
  Require(difference.empty(), "VARPU's executor and the reference interpreter disagree");
}

void FuzzHeadlessScript(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::Script script;
  std::string error;
  if (!platform::ParseScript(text, script, error)) {
    // Refusing a script is fine, but the message must begin with the place of the error.
    Require(error.rfind("script line ", 0) == 0, "an error that does not name its line");
    return;
  }
  using Kind = platform::ScriptAction::Kind;
  for (const platform::ScriptAction& action : script.actions) {
    Require(action.line >= 1, "an action without its line");
    if (action.kind == Kind::Down || action.kind == Kind::Up || action.kind == Kind::Click)
      Require(action.button == 1 || action.button == 2, "a button other than left or right");
    if (action.kind == Kind::Wait) Require(action.ms >= 0, "a negative wait");
    if (action.kind == Kind::Shot) {
      const std::string_view name = script.TextOf(action);
      Require(name.find('/') == std::string_view::npos && name.size() > 4,
              "a shot name with directories");
    }
  }
}

void FuzzConfiguration(const std::uint8_t* data, std::size_t size) {
  // One directory for the whole fuzzing process; the file in it is rewritten each time.
  static const std::string directory = [] {
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // directory name.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "varpu-fuzz-cfg-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
    return pattern;
  }();
  {
    // The inner block closes the stream, so all bytes are in the file before the configuration is
    // read.
    std::ofstream out(directory + "/VARPU.CFG", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const Configuration config = ReadConfiguration(directory, directory + "/");
  Require(config.editorCommand.size() <= 48, "editor command longer than 48");
  // The test for empty must come first, since back() on an empty string is undefined.
  Require(!config.programDirectory.empty() && config.programDirectory.back() == '/',
          "program directory without its slash");
}

}  // namespace varpu::fuzzing

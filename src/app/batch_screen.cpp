#include "app/batch_screen.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "files/program_loader.h"
#include "machine/executor.h"
#include "platform/cp437.h"
#include "platform/directory.h"

namespace varpu::app {

namespace {
constexpr const char* kExceptionPrefix = " POIKKEUS: ";
}  // namespace

BatchScreen::BatchScreen(Session& session, NumberInput& input, const BatchOptions& options,
                         std::ostream& out, std::ostream& err)
    : session_(session), input_(input), options_(options), out_(out), err_(err) {}

void BatchScreen::Report(const std::string& cp437) {
  err_ << platform::Cp437ToUtf8(cp437) << '\n' << std::flush;
}

unsigned char BatchScreen::MessageBox(int, int, const std::string& text) {
  if (text.rfind(kExceptionPrefix, 0) == 0) events_.exceptionShown = true;
  // The box drops the leading blanks; so does the line.
  const std::size_t start = text.find_first_not_of(' ');
  Report(start == std::string::npos ? std::string() : text.substr(start));
  return kEnter;
}

bool BatchScreen::LimitReached() const {
  return events_.stepLimitReached && !session_.machine.runStopped;
}

// The only key batch mode ever presses is the Esc that ends a run at its step limit.
bool BatchScreen::KeyPressed() { return LimitReached(); }

unsigned char BatchScreen::ReadKey() { return LimitReached() ? kEsc : kEnter; }

NumberEntry BatchScreen::ReadNumber() {
  NumberEntry entry;
  if (events_.inputEnded) {  // already reported; the run is ending
    entry.lastKey = kEsc;
    return entry;
  }
  const NumberRead read = input_.Next();
  switch (read.status) {
    case NumberRead::Status::Number: entry.value = read.value; return entry;
    case NumberRead::Status::End:
      Report("Sy\x94te loppui: luettavaa lukua ei ole. Suoritus p\x84\x84ttyy.");
      break;
    case NumberRead::Status::BadToken:
      // The token is the user's own text, already UTF-8 on a terminal.
      err_ << platform::Cp437ToUtf8("Virheellinen sy\x94teluku: ") << read.token
           << platform::Cp437ToUtf8(". Suoritus p\x84\x84ttyy.") << '\n'
           << std::flush;
      break;
  }
  // Esc ends the entry, and the run loop stops after this instruction.
  events_.inputEnded = true;
  entry.lastKey = kEsc;
  return entry;
}

void BatchScreen::ShowOutput(MachineWord value) { out_ << value << '\n' << std::flush; }

ClockReading BatchScreen::ReadClock() {
  if (options_.clock) return *options_.clock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ClockReading{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour,        local.tm_min,     local.tm_sec};
}

void BatchScreen::BeforeInstruction() {
  if (!options_.trace) return;
  const Machine& machine = session_.machine;
  tracedAddress_ = machine.pc;
  tracedText_ = IsValidAddress(machine.pc)
                    ? platform::Cp437ToUtf8(InstructionText(machine, session_.source, machine.pc))
                    : "-";
  before_ = TakeSnapshot(machine);
}

// Without a trace the calls around a step only count it, and the keyboard and
// mouse stay silent until the step limit: every step but the one that reaches
// the limit may run unseen.
long long BatchScreen::UnwatchedStepBudget() const {
  if (options_.trace) return 0;
  if (options_.maxSteps <= 0) return std::numeric_limits<long long>::max();
  return std::max(0LL, options_.maxSteps - events_.steps - 1);
}

void BatchScreen::AfterInstruction() {
  ++events_.steps;
  if (options_.maxSteps > 0 && events_.steps >= options_.maxSteps) events_.stepLimitReached = true;
  if (!options_.trace) return;
  const Machine& machine = session_.machine;
  const std::string comment = platform::Cp437ToUtf8(machine.commentText);
  err_ << TraceAddress(tracedAddress_) << '\t' << tracedText_ << '\t'
       << (comment.empty() ? "-" : comment) << '\t' << ChangesText(before_, machine) << '\n';
}

void BatchScreen::ReloadProgram() {
  if (!LoadProgramFile(session_.source.fileName, session_, err_)) events_.reloadFailed = true;
}

bool LoadProgramFile(const std::string& path, Session& session, std::ostream& err) {
  const LoadOutcome outcome = ReadProgramText(path, session.source, session.machine.memory);
  session.machine.initialSP = session.source.lastLine;
  session.source.fileName = path;
  switch (outcome.status) {
    case LoadStatus::Loaded: return true;
    case LoadStatus::TooManyLines:
      err << platform::Cp437ToUtf8("OHO. Liian iso ohjelma. Ei sovi kokonaan muistiin.") << '\n';
      return true;
    case LoadStatus::CannotOpen:
      err << platform::Cp437ToUtf8("Tiedostoa " + platform::DisplayFileName(path) +
                                   " ei voi lukea: " + outcome.reason)
          << '\n';
      return false;
  }
  return false;
}

}  // namespace varpu::app

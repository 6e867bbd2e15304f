#include "app/batch_runner.h"

#include <memory>

#include "app/batch_screen.h"
#include "app/exit_status.h"
#include "assembler/assembler.h"
#include "files/dump.h"
#include "machine/executor.h"
#include "platform/cp437.h"

namespace varpu::app {

namespace {

int StatusAfterRun(const Session& session, const BatchEvents& events) {
  if (events.exceptionShown) return kExitException;
  // HALT on the very step the limit was reached still ends the program properly.
  if (session.machine.runStopped) return kExitHalted;
  return kExitStopped;  // the step limit, the input ran out, or another stop before HALT
}

// Writes the dump beside the program file and says so; false when it failed.
bool WriteDumpFile(const Session& session, std::ostream& err) {
  const DumpOutcome outcome = WriteDump(session.source.fileName, session.machine, session.source);
  if (!outcome.written) {
    err << platform::Cp437ToUtf8(outcome.error) << '\n';
    return false;
  }
  err << platform::Cp437ToUtf8("K\x84skydumpit tiedostossa ") << outcome.path << '\n';
  return true;
}

BatchOptions OptionsOf(const CommandLine& commandLine) {
  BatchOptions options;
  options.trace = commandLine.trace;
  options.maxSteps = commandLine.maxSteps;
  options.clock = commandLine.clock;
  return options;
}

}  // namespace

int RunBatch(const CommandLine& commandLine, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // The session is large (the listing of 512 lines); keep it off the stack.
  auto session = std::make_unique<Session>();
  session->settings.speed = 9;
  session->settings.commentary = false;
  session->settings.lineByLine = false;
  if (!LoadProgramFile(commandLine.programFile, *session, err)) return kExitCannotRead;

  std::unique_ptr<NumberInput> input = commandLine.input
                                           ? std::make_unique<NumberInput>(*commandLine.input)
                                           : std::make_unique<NumberInput>(in);
  BatchScreen screen(*session, *input, OptionsOf(commandLine), out, err);
  auto symbols = std::make_unique<SymbolTable>();
  if (!AssembleProgram(*session, *symbols, screen) || screen.events().reloadFailed)
    return kExitNotTranslated;

  int status = kExitHalted;
  if (commandLine.run) {
    RunProgram(*session, screen);
    status = StatusAfterRun(*session, screen.events());
  }
  if (commandLine.dump && !WriteDumpFile(*session, err) && status == kExitHalted)
    status = kExitNotTranslated;
  return status;
}

}  // namespace varpu::app

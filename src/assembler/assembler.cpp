#include "assembler/assembler.h"

#include <algorithm>

#include "assembler/storage_allocation.h"
#include "machine/executor.h"

namespace varpu {

namespace {

constexpr unsigned char kBlank = ' ';

// Line `current` inverted, the one before it back to normal.
void MoveBar(AssemblerScreen& screen, int previous, int current) {
  screen.DrawCodeLine(previous, false);
  screen.DrawCodeLine(current, true);
}

void FollowLine(AssemblerScreen& screen, int next) {
  if (next > screen.CodeWindowRange().last) screen.CodeWindowLineDown();
}

// Between lines: a waiting key, the right button (as Esc), and in commentary mode a
// wait after every line that replaces whatever key came before.
void PollKeys(Session& session, AssemblerScreen& screen) {
  if (screen.KeyPressed()) session.lastKey = screen.ReadKey();
  if (screen.MouseButtonIs(2)) session.lastKey = kEsc;
  if (session.settings.commentary) session.lastKey = screen.WaitKeyOrClick();
}

// An interruption counts as a failure; the key is used up.
void TakeInterruption(Session& session) {
  if (session.lastKey != kEsc) return;
  session.reloadNeeded = true;
  session.lastKey = kBlank;
}

void PassOne(Session& session, SymbolTable& symbols, AssemblerScreen& screen) {
  SourceStore& source = session.source;
  Machine& machine = session.machine;
  int previous = 0;
  const int last = std::min(source.lastLine, kLastAddress);
  for (int line = 0; session.lastKey != kEsc && line <= last; ++line) {
    MoveBar(screen, previous, line);
    // Each line that produces a word moves down to the entry of its address.
    if (machine.pc != line) source.lines[static_cast<std::size_t>(machine.pc)] = source.lines[line];
    if (TranslateLine(session, symbols, screen, line, 1)) session.reloadNeeded = true;
    previous = line;
    FollowLine(screen, line + 1);
    PollKeys(session, screen);
  }
  screen.DrawCodeLine(previous, false);
}

void PassTwo(Session& session, SymbolTable& symbols, AssemblerScreen& screen) {
  Machine& machine = session.machine;
  int previous = 0;
  while (machine.pc <= session.source.lastLine && session.lastKey != kEsc) {
    const int address = machine.pc;
    MoveBar(screen, previous, address);
    previous = address;
    if (TranslateLine(session, symbols, screen, address, 2)) session.reloadNeeded = true;
    // Every line here passed pass 1 and stores its word; never loop on one that did not.
    if (machine.pc == address) {
      ++machine.pc;
      session.reloadNeeded = true;
    }
    FollowLine(screen, machine.pc);
    PollKeys(session, screen);
  }
}

bool Translate(Session& session, SymbolTable& symbols, AssemblerScreen& screen) {
  SourceStore& source = session.source;
  Machine& machine = session.machine;
  if (session.reloadNeeded) {
    screen.ReloadProgram();
    symbols.Clear();
  }
  CommentMessage(session, screen,
                 "K\x8E\x8ENN\x99S VAIHE 1: SYNTAKSITARKISTUS ja SYMBOLITAULUN MUODOSTUS.");
  if (screen.CodeWindowRange().first != 0) screen.CodeWindowHome();
  machine.pc = 0;
  session.reloadNeeded = false;
  session.lastKey = kBlank;

  PassOne(session, symbols, screen);
  TakeInterruption(session);
  source.translated = !session.reloadNeeded;
  if (session.reloadNeeded) {
    session.lastKey = screen.MessageBox(4, 15, "K\x8E\x8ENN\x99ST\x8E EI SUORITETTU LOPPUUN ASTI.");
    return false;
  }

  screen.SetCodeWindowLimit(kLastAddress);
  source.lastLine = machine.pc - 1;
  AllocateStorage(session, symbols, screen);
  screen.CodeWindowHome();
  CommentMessage(session, screen, "K\x8E\x8ENN\x99S VAIHE 2: OBJEKTIKOODIN LUONTI.");
  machine.pc = 0;

  PassTwo(session, symbols, screen);
  TakeInterruption(session);
  source.translated = !session.reloadNeeded;
  screen.CodeWindowHome();
  if (session.settings.dataWindowShown) {
    screen.SetCodeWindowLimit(source.lastLine);
    screen.PlaceDataWindow();
  }
  return source.translated;
}

}  // namespace

bool AssembleProgram(Session& session, SymbolTable& symbols, AssemblerScreen& screen) {
  const bool translated = session.source.translated ? true : Translate(session, symbols, screen);
  session.machine.stackHighWater = session.machine.initialSP;
  return translated;
}

}  // namespace varpu

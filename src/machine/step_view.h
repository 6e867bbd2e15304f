#pragma once
// How a run shows its steps: register boxes, pauses, the listing lines of changed
// cells, the commentary popup, the code window that follows the executing line and
// the status line. Only a front end with a screen has one; without it the run
// takes its lean path.

#include <string>

#include "machine/word.h"

namespace varpu {

struct LineRange {
  int first = 0;
  int last = 0;
};

// Why a cell's listing line is redrawn; the front end chooses its colour.
enum class CellLook {
  Stored,    // STORE wrote it: the menu colour
  Written,   // a push, a call or a service wrote it: yellow
  Released,  // the stack gave it up: white
};

class StepView {
 public:
  virtual ~StepView() = default;

  virtual void DrawRegisterBox(int r, bool highlighted) = 0;  // draws only; no pause
  virtual void Delay(int ms) = 0;
  virtual void RefreshCell(int address, CellLook look) = 0;
  // The commentary popup: the instruction's text over the commentary sentence.
  virtual unsigned char ShowCommentary(const std::string& instruction, const std::string& text) = 0;

  // The code listing window: line i normal or inverted, its visible range, moves.
  virtual void DrawCodeLine(int line, bool inverted) = 0;
  virtual LineRange CodeWindowRange() = 0;
  virtual void CodeWindowHome() = 0;
  virtual void CodeWindowPageDown() = 0;
  virtual void CodeWindowPageUp() = 0;
  virtual void CodeWindowKey(unsigned char key) = 0;  // the listing's scroll keys
  virtual void DrawStatusLine() = 0;
};

}  // namespace varpu

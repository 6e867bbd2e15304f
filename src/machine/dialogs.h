#pragma once
// What the machine and the assembler ask of the user: message boxes, waits and the
// keys and button that interrupt a run or a translation. The window answers with
// boxes and the keyboard, batch mode with standard error and no keys.

#include <string>

#include "common/key_codes.h"
#include "machine/word.h"

namespace varpu {

// What a message box says about itself; the front end chooses its colours.
enum class BoxKind {
  Error,  // a red box with white text: errors and exceptions
  Note,   // the panel's colour with text in the menu colour: commentary notes
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A one-line box that waits for a key or click; returns it (13 left, 27 right click).
  virtual unsigned char MessageBox(BoxKind kind, const std::string& text) = 0;
  virtual unsigned char WaitKeyOrClick() = 0;

  // Polled between steps and lines without waiting.
  virtual bool KeyPressed() = 0;
  virtual unsigned char ReadKey() = 0;          // a key without a character gives 0 first
  virtual bool MouseButtonIs(int buttons) = 0;  // 1 left alone, 2 right alone

  // How many of the coming polls (KeyPressed, MouseButtonIs) will find no key and
  // no button, with the front end neither looking at its input nor showing a
  // frame; 0 when that is not known.
  virtual int QuietPolls() { return 0; }
  // That many of them were not made, each after some drawing.
  virtual void PassQuietPolls(int count) { (void)count; }
};

// Dialogs with nobody at the keys (batch mode, the quiet runs of tests and fuzzing):
// a wait is answered at once as by Enter, and no key or button is ever down. Each
// says its boxes its own way.
class UnattendedDialogs : public Dialogs {
 public:
  unsigned char WaitKeyOrClick() override { return kEnter; }
  bool KeyPressed() override { return false; }
  unsigned char ReadKey() override { return kEnter; }
  bool MouseButtonIs(int) override { return false; }
};

}  // namespace varpu

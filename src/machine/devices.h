#pragma once
// The simulated computer's devices as the user meets them: the keyboard device that
// IN and READ take numbers from, the screen device of OUT and WRITE, and the clock
// of TIME and DATE.

#include "common/clock_reading.h"
#include "common/key_codes.h"
#include "machine/word.h"

namespace varpu {

struct NumberEntry {
  MachineWord value = 0;
  unsigned char lastKey = kEnter;  // the key that ended the entry (Enter or Esc)
  bool inputEnded = false;         // no number could be had: the run ends at this read
};

class Devices {
 public:
  virtual ~Devices() = default;

  virtual NumberEntry ReadNumber() = 0;
  virtual void ShowOutput(MachineWord value) = 0;
  virtual ClockReading ReadClock() = 0;
};

}  // namespace varpu

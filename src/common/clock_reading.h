#pragma once
// A reading of the wall clock, in local time, as the TIME and DATE services give it.

namespace varpu {

struct ClockReading {
  int year = 0, month = 0, day = 0;
  int hours = 0, minutes = 0, seconds = 0;
};

}  // namespace varpu

// An X client that sends an event to a window already destroyed, as SDL's wakeup
// of its event loop can when the window closes.
#pragma once

#include <string>

namespace varpu::app_testing {

// Loads the window library, lets it guard the display's errors, sends the event
// on `display` and reads the answer back; ends the process with status 0 when the
// error it gets back does not end it first.
[[noreturn]] void SendToAWindowAlreadyGone(const std::string& display);

}  // namespace varpu::app_testing

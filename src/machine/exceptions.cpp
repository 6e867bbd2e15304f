#include "machine/exceptions.h"

#include <string>

#include "machine/int_text.h"

namespace varpu {

void RaiseException(Session& session, UserInterface& ui, std::string_view text) {
  session.machine.runStopped = true;
  std::string message = " POIKKEUS: ";
  message += text;
  message += "! Suoritus p\x84\x84ttyy.";
  session.lastKey = ui.MessageBox(4, 15, message);
}

bool ReportInvalidAddress(Session& session, UserInterface& ui, MachineWord a) {
  std::string text = "Virheellinen muistiosoite: ";
  AppendInt(text, a);
  RaiseException(session, ui, text);
  return false;
}

}  // namespace varpu

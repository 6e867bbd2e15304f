#include "machine/exceptions.h"

#include <string>

#include "machine/int_text.h"

namespace varpu {

void RaiseException(Session& session, Dialogs& dialogs, std::string_view text) {
  session.machine.stop = StopReason::Exception;
  std::string message = " POIKKEUS: ";
  message += text;
  message += "! Suoritus p\x84\x84ttyy.";
  session.lastKey = dialogs.MessageBox(BoxKind::Error, message);
}

bool ReportInvalidAddress(Session& session, Dialogs& dialogs, MachineWord a) {
  std::string text = "Virheellinen muistiosoite: ";
  AppendInt(text, a);
  RaiseException(session, dialogs, text);
  return false;
}

}  // namespace varpu

#pragma once
// The machine's boxes on the window: register boxes, the number-entry and output
// boxes, and the commentary popup.

#include <string>

#include "machine/devices.h"
#include "machine/session.h"
#include "platform/platform.h"

namespace varpu {

// Box r (0..7) with R[r]'s value, highlighted or normal; draws only.
void DrawRegisterBox(platform::Platform& platform, const Session& session, int r, bool highlighted);

// "Anna luku:" and the typed number; ends on Enter or Esc (Esc does not cancel).
NumberEntry ReadNumberBox(platform::Platform& platform, const Settings& settings);

// The number the typed text stands for: 0 for an empty text or a lone minus.
MachineWord NumberOfText(const std::string& text);

// "Tulostettiin: " and the value, until a key or click.
void ShowOutputBox(platform::Platform& platform, const Settings& settings, MachineWord value);

// The instruction's text over the commentary sentence, until a key or click; the
// answer is returned. A text longer than a popup line takes more lines, so the
// popup stays on the screen and shows all of it.
unsigned char ShowCommentaryPopup(platform::Platform& platform, const Settings& settings,
                                  const std::string& instruction, const std::string& text);

}  // namespace varpu

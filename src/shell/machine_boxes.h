#pragma once
// The machine's boxes on the window: register boxes, the number-entry and output
// boxes, and the commentary popup.

#include <string>

#include "machine/devices.h"
#include "machine/session.h"
#include "platform/platform.h"

namespace varpu {

// Box r (0..7) with R[r]'s value, highlighted or normal; draws only. Hides the
// pointer when it is near the box and shows it (so a pointer hidden before shows).
void DrawRegisterBox(platform::Platform& platform, const Session& session, int r, bool highlighted);

// What a register box shows: its face and ink colours and the value.
struct RegisterBoxPicture {
  int r = 0;
  int face = 0, ink = 0;
  MachineWord value = 0;
};
RegisterBoxPicture RegisterBoxOf(const Session& session, int r, bool highlighted);
// The box's pixels, drawn in whatever viewport is set (the whole screen in use).
void PaintRegisterBox(platform::Screen& screen, const RegisterBoxPicture& box);
// The drawing state that drawing the box leaves: what comes after it may rely on it.
void LeaveRegisterBoxState(platform::Screen& screen, const RegisterBoxPicture& box);
// What drawing box r does to the pointer's counter.
void LeaveRegisterBoxPointer(platform::Platform& platform, int r);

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

#pragma once
// The status strip and the Asetukset texts that follow the settings.

#include "shell/shell_state.h"

namespace varpu {

// Rewrites Asetukset items 1-3 and redraws the status strip.
void DrawStatusLine(Shell& shell);

// The menu bar, the file-name strip's background, the split bar and the status line.
void RedrawMenuBarAndStatus(Shell& shell);

}  // namespace varpu

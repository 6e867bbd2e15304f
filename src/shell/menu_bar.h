#pragma once
// The menu bar, its hot keys, the split bar's legend buttons and its drag.

#include "shell/shell.h"

namespace varpu {

// Command codes MenuBarPoll gives besides the bar's indexes 0..5 and the keys.
constexpr int kNoCommand = -1;
constexpr int kCommandQuit = 4;
constexpr int kCommandRestReminder = 5;
constexpr int kCommandCommentary = 6;
constexpr int kCommandLineByLine = 7;
constexpr int kCommandSplitDragged = 18;

void DrawMenuBarItem(Shell& shell, int a, int fill, int ink);
// The whole bar: its background, every label normal, the current one highlighted.
void DrawMenuBar(Shell& shell);

// One keyboard or mouse event turned into a command code, without waiting; -1 when
// nothing happened. Stores every key it reads in lastKey.
int MenuBarPoll(Shell& shell);

// The split bar's row for the mouse y where a drag ended.
int SplitRowForY(int y);
// Follows the left button with an exclusive-or line, then sets splitRow.
void DragSplitBar(Shell& shell);

}  // namespace varpu

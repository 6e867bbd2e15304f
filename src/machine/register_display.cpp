#include "machine/register_display.h"

#include "machine/executor.h"
#include "machine/int_text.h"

namespace varpu {

void DrawShownRegisterBox(ExecutionContext& cx, int r, bool highlighted) {
  cx.screen.DrawRegisterBox(r, highlighted);
  const Settings& settings = cx.session.settings;
  if (highlighted && !settings.commentary && settings.PauseMs() > 0) {
    cx.screen.Delay(settings.PauseMs());
  }
}

void PauseForStep(ExecutionContext& cx) {
  const int ms = cx.session.settings.PauseMs();
  if (ms > 0) cx.screen.Delay(ms);
}

void SetCellText(ExecutionContext& cx, MachineWord a, MachineWord v) {
  // Reuses the line's buffer: no allocation once the line has held a number.
  std::string& line = cx.session.source.lines[static_cast<std::size_t>(a)];
  line.clear();
  AppendInt(line, v);
}

void ShowCommentaryPopup(ExecutionContext& cx) {
  const std::string instruction = InstructionText(cx.machine, cx.session.source, cx.machine.pc - 1);
  cx.session.lastKey = cx.screen.ShowCommentary(instruction, cx.machine.commentText);
}

void CommentMessage(Session& session, UserInterface& ui, const std::string& text) {
  if (!session.settings.commentary) return;
  session.lastKey = ui.MessageBox(session.settings.panelColor, session.settings.menuColor, text);
}

}  // namespace varpu

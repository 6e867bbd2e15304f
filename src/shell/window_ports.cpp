#include "shell/window_ports.h"

#include "shell/commands.h"
#include "shell/commentary_popup.h"
#include "shell/message_box.h"
#include "shell/number_boxes.h"
#include "shell/register_box.h"
#include "shell/status_line.h"
#include "shell/step_clicks.h"
#include "shell/symbol_panel.h"

namespace varpu {

unsigned char WindowPorts::MessageBox(BoxKind kind, const std::string& text) {
  const WindowColors& s = shell_.colors();
  switch (kind) {
    case BoxKind::Error: return ShowMessageBox(shell_.platform, ega::kRed, ega::kWhite, text);
    case BoxKind::Note: return ShowMessageBox(shell_.platform, s.panelColor, s.menuColor, text);
  }
  return kEnter;
}
unsigned char WindowPorts::WaitKeyOrClick() {
  const WaitAnswer answer = WaitKeyOrClickAt(shell_.platform);
  const auto& click = answer.leftClick;
  clicked_ = click ? StepClickAt(shell_, click->x, click->y) : StepClick{};
  return answer.key;
}
bool WindowPorts::KeyPressed() { return shell_.platform.KeyPressed(); }
unsigned char WindowPorts::ReadKey() { return shell_.platform.ReadKey(); }
bool WindowPorts::MouseButtonIs(int buttons) { return shell_.platform.MouseButtonIs(buttons); }
int WindowPorts::QuietPolls() { return shell_.platform.QuietPolls(); }
void WindowPorts::PassQuietPolls(int count) { shell_.platform.PassQuietPolls(count); }

void WindowPorts::DrawRegisterBox(int r, bool highlighted) { frame_.RegisterBox(r, highlighted); }

void WindowPorts::Delay(int ms) { shell_.platform.Delay(ms); }

namespace {
int CellColor(const WindowColors& colors, CellLook look) {
  switch (look) {
    case CellLook::Stored: return colors.menuColor;
    case CellLook::Written: return ega::kYellow;
    case CellLook::Released: return ega::kWhite;
  }
  return colors.listingTextColor;
}
}  // namespace

void WindowPorts::RefreshCell(int address, CellLook look) {
  auto& listing = shell_.listing;
  const int fill = shell_.colors().backgroundColor;
  const int color = CellColor(shell_.colors(), look);
  frame_.ListLine(listing.codeWindow, address, fill, color);
  frame_.ListLine(listing.dataWindow, address, fill, color);
}

std::optional<unsigned char> WindowPorts::ShowCommentary(const std::string& instruction,
                                                         const std::string& text) {
  if (!shell_.settings().commentary) return std::nullopt;
  return ShowCommentaryPopup(shell_.platform, shell_.colors(), instruction, text);
}

NumberEntry WindowPorts::ReadNumber() {
  return ReadNumberBox(shell_.platform, shell_.colors(), shell_.settings().language);
}

void WindowPorts::ShowOutput(MachineWord value) {
  ShowOutputBox(shell_.platform, shell_.colors(), shell_.settings().language, value);
}

ClockReading WindowPorts::ReadClock() { return shell_.platform.Now(); }

void WindowPorts::DrawStatusLine() {
  varpu::DrawStatusLine(shell_, StepBackNoteText(note_, shell_.settings().language));
}

ListingPicture WindowPorts::ListingNow() {
  const Listing& listing = shell_.listing;
  const ListWindow& code = listing.codeWindow;
  const ListWindow& data = listing.dataWindow;
  return {
      {code.first, code.last}, {data.first, data.last}, listing.RowsOf(code), listing.RowsOf(data)};
}

void WindowPorts::ShowListing(const ListingPicture& picture) {
  Listing& listing = shell_.listing;
  listing.RedrawAs(listing.codeWindow, picture.code, picture.codeRows);
  // A hidden data window has no rows of its own to draw.
  if (shell_.listing.DataWindowShown()) {
    listing.RedrawAs(listing.dataWindow, picture.data, picture.dataRows);
  } else {
    listing.dataWindow.first = picture.data.first;
    listing.dataWindow.last = picture.data.last;
  }
}

void WindowPorts::ShowStepBackNote(StepBackNote note) {
  note_ = note;
  DrawStatusLine();
  // Said once as it comes, though the strip is drawn again at every step.
  const std::string text = StepBackNoteText(note, shell_.settings().language);
  if (!text.empty()) shell_.platform.Announce(text);
}

void WindowPorts::RedrawSymbols(const SymbolTable& table) {
  varpu::RedrawSymbols(shell_.platform, shell_.colors(), shell_.settings().language, table);
}
bool WindowPorts::DataWindowShown() const { return shell_.listing.DataWindowShown(); }
void WindowPorts::PlaceDataWindow() { shell_.listing.PlaceDataWindow(); }

void DrawAllRegisters(Shell& shell) {
  for (int r = 0; r < kRegisterCount; ++r)
    varpu::DrawRegisterBox(shell.platform, shell.session, shell.colors(), r, false);
}

}  // namespace varpu

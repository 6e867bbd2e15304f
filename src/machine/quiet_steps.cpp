#include "machine/quiet_steps.h"

namespace varpu {

QuietSteps::QuietSteps(ExecutionContext& outside)
    : outside_(outside),
      inside_(outside.session,
              RunPorts{*this, *this, this, nullptr, outside.stepBack ? this : nullptr}) {
  touchedLines_.reserve(kMemorySize);
}

bool QuietSteps::AskFrontEnd() {
  frontEndQuiet_ = outside_.dialogs.QuietPolls() > 0;
  return frontEndQuiet_;
}

bool QuietSteps::MayGoQuietly(const WatchedRun& run) const {
  const Settings& settings = outside_.session.settings;
  return settings.PauseMs() <= 0 && !settings.lineByLine && !settings.commentary &&
         outside_.tracer == nullptr && !run.recording && !run.waitsAfterEach && !run.stopsAtMarks &&
         run.changedBoxes == 0;
}

ExecutionContext& QuietSteps::Inside() {
  inside_.stepsBack = outside_.stepsBack;
  inside_.commentsQuiet = outside_.commentsQuiet;
  return inside_;
}

bool QuietSteps::TakeQuietPoll() {
  if (quietPolls_ == 0) return false;
  --quietPolls_;
  ++passedPolls_;
  return true;
}

// The polls first, as they came before the drawing that is now done; then every
// line, and the boxes, with the last drawing of all last, since it set the
// drawing state that the steps left.
void QuietSteps::Flush() {
  quietPolls_ = 0;
  if (!Pending()) return;
  if (passedPolls_ > 0) outside_.dialogs.PassQuietPolls(passedPolls_);
  passedPolls_ = 0;
  const auto drawBoxes = [&] {
    for (int r = 0; r < kRegisterCount; ++r)
      if (r != lastBox_) DrawRecordedBox(r);
    if (lastBox_ >= 0) DrawRecordedBox(lastBox_);
  };
  const auto drawLines = [&] {
    for (const int line : touchedLines_)
      if (line != lastLine_) DrawRecordedLine(line);
    if (lastLine_ >= 0) DrawRecordedLine(lastLine_);
  };
  if (lineLast_) {
    drawBoxes();
    drawLines();
  } else {
    drawLines();
    drawBoxes();
  }
  touchedLines_.clear();
  lastLine_ = lastBox_ = -1;
  lineLast_ = false;
}

void QuietSteps::DrawRecordedLine(int line) {
  LineDrawing& drawing = lines_[static_cast<std::size_t>(line)];
  if (drawing.refreshLook >= 0)
    outside_.view.RefreshCell(line, static_cast<CellLook>(drawing.refreshLook));
  if (drawing.drawnLine >= 0) outside_.codeWindow.DrawLine(line, drawing.drawnLine == 1);
  drawing = {};
}

// The box shows the register as it was when drawn.
void QuietSteps::DrawRecordedBox(int r) {
  BoxDrawing& drawing = boxes_[static_cast<std::size_t>(r)];
  if (drawing.highlighted < 0) return;
  MachineWord& value = outside_.R(r);
  const MachineWord now = value;
  value = drawing.value;
  outside_.view.DrawRegisterBox(r, drawing.highlighted == 1);
  value = now;
  drawing = {};
}

void QuietSteps::TouchLine(int line) {
  const LineDrawing& drawing = lines_[static_cast<std::size_t>(line)];
  if (drawing.refreshLook < 0 && drawing.drawnLine < 0) touchedLines_.push_back(line);
  lastLine_ = line;
  lineLast_ = true;
}

unsigned char QuietSteps::MessageBox(BoxKind kind, const std::string& text) {
  Flush();
  return outside_.dialogs.MessageBox(kind, text);
}

unsigned char QuietSteps::WaitKeyOrClick() {
  Flush();
  return outside_.dialogs.WaitKeyOrClick();
}

bool QuietSteps::KeyPressed() {
  if (TakeQuietPoll()) return false;
  Flush();
  const bool pressed = outside_.dialogs.KeyPressed();
  quietPolls_ = outside_.dialogs.QuietPolls();
  return pressed;
}

unsigned char QuietSteps::ReadKey() {
  Flush();
  return outside_.dialogs.ReadKey();
}

bool QuietSteps::MouseButtonIs(int buttons) {
  if (TakeQuietPoll()) return buttons == 0;  // a quiet poll finds no button down
  Flush();
  const bool is = outside_.dialogs.MouseButtonIs(buttons);
  quietPolls_ = outside_.dialogs.QuietPolls();
  return is;
}

NumberEntry QuietSteps::ReadNumber() {
  Flush();
  return outside_.devices.ReadNumber();
}

void QuietSteps::ShowOutput(MachineWord value) {
  Flush();
  outside_.devices.ShowOutput(value);
}

ClockReading QuietSteps::ReadClock() {
  Flush();
  return outside_.devices.ReadClock();
}

void QuietSteps::DrawRegisterBox(int r, bool highlighted) {
  BoxDrawing& drawing = boxes_[static_cast<std::size_t>(r)];
  drawing.highlighted = highlighted ? 1 : 0;
  drawing.value = outside_.R(r);
  lastBox_ = r;
  lineLast_ = false;
}

void QuietSteps::Delay(int ms) {
  Flush();
  outside_.view.Delay(ms);
}

void QuietSteps::RefreshCell(int address, CellLook look) {
  if (!IsValidAddress(address)) {
    Flush();
    outside_.view.RefreshCell(address, look);
    return;
  }
  TouchLine(address);
  LineDrawing& drawing = lines_[static_cast<std::size_t>(address)];
  drawing.refreshLook = static_cast<std::int8_t>(look);
  drawing.drawnLine = -1;  // the refresh covers the code window's line too
}

std::optional<unsigned char> QuietSteps::ShowCommentary(const std::string& instruction,
                                                        const std::string& text) {
  Flush();
  return outside_.view.ShowCommentary(instruction, text);
}

void QuietSteps::DrawStatusLine() {
  Flush();
  outside_.view.DrawStatusLine();
}

StepClick QuietSteps::ClickTarget() {
  Flush();
  return outside_.view.ClickTarget();
}

ListingPicture QuietSteps::ListingNow() {
  Flush();
  return outside_.stepBack->ListingNow();
}

void QuietSteps::ShowListing(const ListingPicture& picture) {
  Flush();
  outside_.stepBack->ShowListing(picture);
}

void QuietSteps::ShowStepBackNote(StepBackNote note) {
  Flush();
  outside_.stepBack->ShowStepBackNote(note);
}

void QuietSteps::DrawLine(int line, bool inverted) {
  if (!IsValidAddress(line)) {
    Flush();
    outside_.codeWindow.DrawLine(line, inverted);
    return;
  }
  TouchLine(line);
  lines_[static_cast<std::size_t>(line)].drawnLine = inverted ? 1 : 0;
}

LineRange QuietSteps::Range() { return outside_.codeWindow.Range(); }

void QuietSteps::Home() {
  Flush();
  outside_.codeWindow.Home();
}

void QuietSteps::PageDown() {
  Flush();
  outside_.codeWindow.PageDown();
}

void QuietSteps::PageUp() {
  Flush();
  outside_.codeWindow.PageUp();
}

void QuietSteps::LineDown() {
  Flush();
  outside_.codeWindow.LineDown();
}

void QuietSteps::ScrollKey(unsigned char key) {
  Flush();
  outside_.codeWindow.ScrollKey(key);
}

void QuietSteps::SetLimit(int limit) {
  Flush();
  outside_.codeWindow.SetLimit(limit);
}

}  // namespace varpu

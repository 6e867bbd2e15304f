#pragma once
// The window's side of the machine and the assembler: their dialogs, devices and
// views, drawn.

#include "assembler/assembly_view.h"
#include "machine/run_program.h"
#include "shell/shell.h"
#include "shell/shown_code_window.h"
#include "shell/step_frame.h"

namespace varpu {

class WindowPorts final : public Dialogs,
                          public Devices,
                          public StepView,
                          public StepBackView,
                          public AssemblyView {
 public:
  explicit WindowPorts(Shell& shell) : shell_(shell), frame_(shell), codeWindow_(shell, frame_) {}

  RunPorts RunPortsOf() { return {*this, *this, this, nullptr, this}; }
  AssemblyPorts AssemblyPortsOf() { return {*this, this}; }

  // Dialogs
  unsigned char MessageBox(BoxKind kind, const std::string& text) override;
  unsigned char WaitKeyOrClick() override;
  bool KeyPressed() override;
  unsigned char ReadKey() override;
  bool MouseButtonIs(int buttons) override;
  int QuietPolls() override;
  void PassQuietPolls(int count) override;

  // Devices
  NumberEntry ReadNumber() override;
  void ShowOutput(MachineWord value) override;
  ClockReading ReadClock() override;

  // StepView and AssemblyView
  CodeWindow& codeWindow() override { return codeWindow_; }

  // StepView
  void DrawRegisterBox(int r, bool highlighted) override;
  void Delay(int ms) override;
  void RefreshCell(int address, CellLook look) override;
  std::optional<unsigned char> ShowCommentary(const std::string& instruction,
                                              const std::string& text) override;
  void DrawStatusLine() override;
  StepClick ClickTarget() override { return clicked_; }

  // StepBackView
  ListingPicture ListingNow() override;
  void ShowListing(const ListingPicture& picture) override;
  void ShowStepBackNote(StepBackNote note) override;

  // AssemblyView
  bool DataWindowShown() const override;
  void PlaceDataWindow() override;
  void RedrawSymbols(const SymbolTable& table) override;

 private:
  Shell& shell_;
  StepClick clicked_;           // what the left click that answered the last wait pointed at
  StepBackNote note_;           // what the status line says of a run that stepped back
  StepFrame frame_;             // the register boxes and listing lines, drawn once a shown frame
  ShownCodeWindow codeWindow_;  // draws through frame_
};

// All eight register boxes in their normal look.
void DrawAllRegisters(Shell& shell);

}  // namespace varpu

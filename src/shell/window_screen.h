/*
 * Joins two interfaces in one object: the machine and the assembler each call it through their own
 * base class, and the overrides carry the calls out in the window. What they share is a single
 * Shell, held by reference, so both callers work on the same shell state. DrawAllRegisters stands
 * outside the class and takes that Shell directly, so it can be called without a WindowScreen.
 */
#pragma once
// The window's side of the machine and the assembler: their operations, drawn.

#include "assembler/assembler_screen.h"
#include "machine/user_interface.h"
#include "shell/shell_state.h"

namespace varpu {

class WindowScreen final : public MachineScreen, public AssemblerScreen {
 public:
  explicit WindowScreen(Shell& shell) : shell_(shell) {}

  unsigned char MessageBox(int fill, int ink, const std::string& text) override;
  unsigned char WaitKeyOrClick() override;
  bool KeyPressed() override;
  unsigned char ReadKey() override;
  bool MouseButtonIs(int buttons) override;

  void DrawCodeLine(int line, bool inverted) override;
  LineRange CodeWindowRange() override;
  void CodeWindowHome() override;

  void DrawRegisterBox(int r, bool highlighted) override;
  void Delay(int ms) override;
  void RefreshCell(int address, int colour) override;
  unsigned char ShowCommentary(const std::string& instruction, const std::string& text) override;
  NumberEntry ReadNumber() override;
  void ShowOutput(MachineWord value) override;
  ClockReading ReadClock() override;
  void CodeWindowPageDown() override;
  void CodeWindowPageUp() override;
  void CodeWindowKey(unsigned char key) override;
  void DrawStatusLine() override;

  void RedrawSymbols(const SymbolTable& table) override;
  void CodeWindowLineDown() override;
  void SetCodeWindowLimit(int limit) override;
  void PlaceDataWindow() override;
  void ReloadProgram() override;

 private:
  // Borrowed, not owned: the Shell must outlive this object.
  Shell& shell_;
};

// All eight register boxes in their normal look.
void DrawAllRegisters(Shell& shell);

}  // namespace varpu

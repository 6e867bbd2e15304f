#pragma once
// An AssemblerScreen that notes every call in order as text and answers waits from
// scripted keys, so tests see what the user would see and in which order.

#include <deque>
#include <string>
#include <vector>

#include "assembler/assembler_screen.h"
#include "machine/int_text.h"

namespace varpu::testing {

class AssemblerRecorder : public AssemblerScreen {
 public:
  std::vector<std::string> calls;
  std::deque<unsigned char> answers;  // closes message boxes and waits (default Enter)
  // A key that appears in the keyboard buffer at the given poll between lines (1-based).
  int keyAtPoll = 0;
  unsigned char polledKey = 27;
  int rightButtonAtPoll = 0;
  LineRange window{0, 19};
  int reloads = 0;

  unsigned char MessageBox(int fill, int ink, const std::string& text) override {
    Note("msg " + IntToText(fill) + " " + IntToText(ink) + " " + text);
    return Answer();
  }
  unsigned char WaitKeyOrClick() override {
    Note("wait");
    return Answer();
  }
  bool KeyPressed() override {
    ++polls_;
    return polls_ == keyAtPoll && !keyTaken_;
  }
  unsigned char ReadKey() override {
    keyTaken_ = true;
    return polledKey;
  }
  bool MouseButtonIs(int buttons) override { return buttons == 2 && polls_ == rightButtonAtPoll; }

  void DrawCodeLine(int line, bool inverted) override {
    Note("line " + IntToText(line) + (inverted ? " inv" : " lo"));
  }
  LineRange CodeWindowRange() override { return window; }
  void CodeWindowHome() override {
    Note("home");
    window.last -= window.first;
    window.first = 0;
  }

  // Each redraw notes the rows as the panel would show them: NAME=VALUE, or NAME alone.
  void RedrawSymbols(const SymbolTable& table) override {
    std::string text = "symbols";
    for (const SymbolEntry& entry : table.slots) {
      if (entry.name.empty()) break;
      if (entry.name == "DS" || entry.name == "DC") continue;
      text += ' ';
      text += entry.name;
      if (entry.defined) {
        text += '=';
        AppendInt(text, entry.value);
      }
    }
    Note(text);
  }
  void CodeWindowLineDown() override {
    Note("linedown");
    ++window.first;
    ++window.last;
  }
  void SetCodeWindowLimit(int limit) override { Note("limit " + IntToText(limit)); }
  void PlaceDataWindow() override { Note("datawindow"); }
  void ReloadProgram() override {
    Note("reload");
    ++reloads;
  }

  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }
  int Count(const std::string& prefix) const { return static_cast<int>(Only(prefix).size()); }
  // Position of the first call equal to text, or -1.
  int IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == text) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  void Note(std::string text) { calls.push_back(std::move(text)); }
  unsigned char Answer() {
    if (answers.empty()) return 13;
    const unsigned char key = answers.front();
    answers.pop_front();
    return key;
  }
  int polls_ = 0;
  bool keyTaken_ = false;
};

}  // namespace varpu::testing

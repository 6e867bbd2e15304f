#pragma once
// The steps of a run at full speed that come between two looks of the front end
// at its input. A window or a page looks at its input and shows a frame only once
// in many polls; the pictures that the steps between draw are overwritten before
// anyone sees them. So these steps are taken with ports that record what they
// would draw and leave out the polls that would find nothing, and the last
// picture of each line and register box is drawn, in an order that leaves the
// drawing state as the steps would, before anything else reaches the front end:
// its next look, a box, a delay, a scroll of the code window, the end of the run.
// Whoever looks sees what drawing each step at once would have shown.

#include <array>
#include <cstdint>
#include <vector>

#include "machine/execution_context.h"
#include "machine/step_back.h"

namespace varpu {

class QuietSteps final : public Dialogs,
                         public Devices,
                         public StepView,
                         public StepBackView,
                         public CodeWindow {
 public:
  // `outside`: the run's own context, whose ports are the front end's.
  explicit QuietSteps(ExecutionContext& outside);
  QuietSteps(const QuietSteps&) = delete;
  QuietSteps& operator=(const QuietSteps&) = delete;

  // The context for the next step of `run`: this one's when the step may go
  // quietly (a step at full speed that neither waits nor is traced nor kept for
  // stepping back) and the front end leaves polls out, with the run's flags as
  // they are now; else, after a flush, the run's own. Inline, since every
  // watched step asks.
  ExecutionContext& ContextFor(const WatchedRun& run) {
    if ((frontEndQuiet_ || (stepsAsked_++ % 256 == 0 && AskFrontEnd())) && MayGoQuietly(run))
      return Inside();
    if (Pending()) Flush();
    quietPolls_ = 0;  // polls go out through the run's own context
    return outside_;
  }
  // Draws what was recorded and tells the front end of the polls left out.
  void Flush();

  // Dialogs: the polls that would find nothing are left out; all else goes out
  // after a flush.
  unsigned char MessageBox(BoxKind kind, const std::string& text) override;
  unsigned char WaitKeyOrClick() override;
  bool KeyPressed() override;
  unsigned char ReadKey() override;
  bool MouseButtonIs(int buttons) override;

  // Devices
  NumberEntry ReadNumber() override;
  void ShowOutput(MachineWord value) override;
  ClockReading ReadClock() override;

  // StepView: register boxes and cells are recorded.
  void DrawRegisterBox(int r, bool highlighted) override;
  void Delay(int ms) override;
  void RefreshCell(int address, CellLook look) override;
  std::optional<unsigned char> ShowCommentary(const std::string& instruction,
                                              const std::string& text) override;
  void DrawStatusLine() override;
  CodeWindow& codeWindow() override { return *this; }
  StepClick ClickTarget() override;

  // StepBackView
  ListingPicture ListingNow() override;
  void ShowListing(const ListingPicture& picture) override;
  void ShowStepBackNote(StepBackNote note) override;

  // CodeWindow: lines are recorded; a move goes out after a flush.
  void DrawLine(int line, bool inverted) override;
  LineRange Range() override;
  void Home() override;
  void PageDown() override;
  void PageUp() override;
  void LineDown() override;
  void ScrollKey(unsigned char key) override;
  void SetLimit(int limit) override;

 private:
  // The last drawing of a line: its cell's refresh, then perhaps the code
  // window's line drawn over it.
  struct LineDrawing {
    std::int8_t refreshLook = -1;  // a CellLook, or none
    std::int8_t drawnLine = -1;    // 0 normal, 1 inverted, or none after the refresh
  };
  struct BoxDrawing {
    std::int8_t highlighted = -1;  // none yet
    MachineWord value = 0;         // the register as it was drawn
  };

  // A front end that looks at every poll (the headless screen, whose polls move
  // its clock) is asked again only once in 256 steps.
  bool AskFrontEnd();
  bool MayGoQuietly(const WatchedRun& run) const;
  ExecutionContext& Inside();
  bool Pending() const { return passedPolls_ > 0 || lastLine_ >= 0 || lastBox_ >= 0; }
  bool TakeQuietPoll();
  void TouchLine(int line);
  void DrawRecordedLine(int line);
  void DrawRecordedBox(int r);

  ExecutionContext& outside_;
  ExecutionContext inside_;
  bool frontEndQuiet_ = false;  // the front end has said it leaves polls out
  unsigned stepsAsked_ = 0;     // steps since it was last asked
  int quietPolls_ = 0;          // polls the front end said would find nothing
  int passedPolls_ = 0;         // of them left out since the last flush
  std::array<LineDrawing, kMemorySize> lines_{};
  std::vector<int> touchedLines_;
  std::array<BoxDrawing, kRegisterCount> boxes_{};
  int lastLine_ = -1, lastBox_ = -1;
  bool lineLast_ = false;  // the last drawing was of a line, not of a box
};

}  // namespace varpu

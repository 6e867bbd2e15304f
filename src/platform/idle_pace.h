#pragma once
// How long a waiting program sleeps at a poll that found nothing: briefly while it
// has lately had input or drawn something (a quick click's release, an animation),
// and once a frame when it has rested for a quarter of a second, so that a program
// at rest wakes about 60 times a second and costs next to nothing.

#include <cstdint>

namespace varpu::platform {

class IdlePace {
 public:
  static constexpr int kBusyWaitMs = 5;
  static constexpr int kRestingWaitMs = 16;
  static constexpr double kRestAfterMs = 250;

  // Input arrived at `nowMs`.
  void Activity(double nowMs) { lastActivity_ = nowMs; }

  // The wait for an idle poll at `nowMs`; `generation` is the screen's, so that
  // drawing since the last idle poll counts as activity.
  int WaitMs(double nowMs, std::uint64_t generation) {
    if (generation != generation_) {
      generation_ = generation;
      lastActivity_ = nowMs;
    }
    return nowMs - lastActivity_ >= kRestAfterMs ? kRestingWaitMs : kBusyWaitMs;
  }

 private:
  double lastActivity_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace varpu::platform

#pragma once
// The user's settings: run modes, speed, colours and the split of the listing.

namespace varpu {

struct Settings {
  bool lineByLine = false;
  bool commentary = false;
  int speed = 9;            // 0..9; every pause lasts 1800 - 200 * speed ms
  int menuColor = 1;        // blue
  int backgroundColor = 3;  // cyan
  int panelColor = 15;
  int listingTextColor = 15;
  int splitRow = 24;  // 3..22, or 24 for no data window
  bool dataWindowShown = false;

  int PauseMs() const { return 1800 - 200 * speed; }
};

}  // namespace varpu

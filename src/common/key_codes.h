#pragma once
// The codes of the keys the program reads. Keys with a character give its code
// page 437 byte; keys without one give 0 and then the PC's scan code, and scan
// codes share one code space with characters (so 'H' also reads as Up where a
// reader does not look for the 0).

namespace varpu {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEsc = 27;

namespace scan {
constexpr unsigned char kF1 = 59;  // F2..F10 follow it
constexpr unsigned char kHome = 71;
constexpr unsigned char kUp = 72;
constexpr unsigned char kPgUp = 73;
constexpr unsigned char kLeft = 75;
constexpr unsigned char kRight = 77;
constexpr unsigned char kEnd = 79;
constexpr unsigned char kDown = 80;
constexpr unsigned char kPgDn = 81;
constexpr unsigned char kIns = 82;
constexpr unsigned char kDel = 83;
}  // namespace scan

}  // namespace varpu

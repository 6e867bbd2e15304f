#pragma once
// The texts of the listing windows, the file dialog and the help pager, in one place.

#include "common/cp437_literal.h"

namespace varpu::view_texts {

inline constexpr Cp437Text kNotFound = " ei löydy."_cp437;
inline constexpr Cp437Text kChooseProgram = " Valitse tulkattava MERI-4 ohjelmatiedosto."_cp437;
inline constexpr Cp437Text kSplitLegend = "↑ ↓ PgUp PgDn Home ↕"_cp437;
inline constexpr Cp437Text kUpKey = "↑ "_cp437;
inline constexpr Cp437Text kDownKey = "↓ "_cp437;
inline constexpr Cp437Text kEscBack = "ESC-Paluu "_cp437;

}  // namespace varpu::view_texts

#pragma once
// The texts of loading, the dump, the file dialog, the listing and the help pager,
// in one place.

#include "common/cp437_literal.h"

namespace varpu::file_texts {

inline constexpr Cp437Text kTooBig = "OHO. Liian iso ohjelma. Ei sovi kokonaan muistiin."_cp437;
inline constexpr Cp437Text kFileOf = "Tiedostoa "_cp437;           // + file name
inline constexpr Cp437Text kCannotRead = " ei voi lukea: "_cp437;  // + reason
inline constexpr Cp437Text kNotFound = " ei löydy."_cp437;
inline constexpr Cp437Text kDumpWritten = "Käskydumpit tiedostossa "_cp437;  // + file name
inline constexpr Cp437Text kDumpFailed = "Käskydumppia ei voitu kirjoittaa tiedostoon "_cp437;
inline constexpr Cp437Text kDumpIsTheProgram = "se on itse ohjelmatiedosto"_cp437;  // a reason
inline constexpr Cp437Text kChooseProgram = " Valitse tulkattava MERI-4 ohjelmatiedosto."_cp437;
inline constexpr Cp437Text kSplitLegend = "↑ ↓ PgUp PgDn Home ↕"_cp437;
inline constexpr Cp437Text kUpKey = "↑ "_cp437;
inline constexpr Cp437Text kDownKey = "↓ "_cp437;
inline constexpr Cp437Text kEscBack = "ESC-Paluu "_cp437;

}  // namespace varpu::file_texts

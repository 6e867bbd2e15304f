#pragma once
// The texts of loading, the dump and the configuration, in one place; the widgets'
// texts are in views/view_texts.h.

#include "common/cp437_literal.h"

namespace varpu::file_texts {

inline constexpr Cp437Text kTooBig = "OHO. Liian iso ohjelma. Ei sovi kokonaan muistiin."_cp437;
inline constexpr Cp437Text kFileOf = "Tiedostoa "_cp437;                     // + file name
inline constexpr Cp437Text kCannotRead = " ei voi lukea: "_cp437;            // + reason
inline constexpr Cp437Text kDumpWritten = "Käskydumpit tiedostossa "_cp437;  // + file name
inline constexpr Cp437Text kDumpFailed = "Käskydumppia ei voitu kirjoittaa tiedostoon "_cp437;
inline constexpr Cp437Text kDumpIsTheProgram = "se on itse ohjelmatiedosto"_cp437;  // a reason

// Why a file could not be read or written (file_error_text.h words them).
inline constexpr Cp437Text kNoSuchFile = "tiedostoa ei löydy"_cp437;
inline constexpr Cp437Text kNoPermission = "käyttöoikeus puuttuu"_cp437;
inline constexpr Cp437Text kIsADirectory = "se on hakemisto"_cp437;
inline constexpr Cp437Text kNotARegularFile = "se ei ole tavallinen tiedosto"_cp437;
inline constexpr Cp437Text kTooLarge = "tiedosto on liian suuri"_cp437;
inline constexpr Cp437Text kLinkLoop = "symbolisten linkkien silmukka"_cp437;
inline constexpr Cp437Text kDiskFull = "levy on täynnä"_cp437;
inline constexpr Cp437Text kQuotaFull = "levykiintiö on täynnä"_cp437;
inline constexpr Cp437Text kReadOnlyDisk = "levy on vain luettavissa"_cp437;
inline constexpr Cp437Text kInputOutputError = "luku- tai kirjoitusvirhe"_cp437;
inline constexpr Cp437Text kNameTooLong = "nimi on liian pitkä"_cp437;
inline constexpr Cp437Text kOutOfMemory = "muisti ei riitä"_cp437;
inline constexpr Cp437Text kWouldGrowTooLarge = "tiedosto kasvaisi liian suureksi"_cp437;
inline constexpr Cp437Text kNotOpen = "se ei ole auki"_cp437;  // a closed standard output
inline constexpr Cp437Text kPipeClosed = "putken toinen pää on suljettu"_cp437;
inline constexpr Cp437Text kErrorNumber = "virhe "_cp437;  // + errno value

}  // namespace varpu::file_texts

#pragma once
// Every text a run shows the user, in one place: its boxes, the exceptions (each
// shown as " POIKKEUS: " + text + "! Suoritus päättyy.") and the pieces of the
// commentary sentences and notes.

#include "common/cp437_literal.h"

namespace varpu::machine_texts {

// Run control.
inline constexpr Cp437Text kTranslateFirst = "Käännä ensin."_cp437;
inline constexpr Cp437Text kNotFinished = " OHJELMAA EI SUORITETTU LOPPUUN ASTI. "_cp437;
inline constexpr Cp437Text kStartValueOf = "KJ asettaa rekisterille "_cp437;  // + register
inline constexpr Cp437Text kStartValueIs = " alkuarvoksi "_cp437;             // + value + "."

// Exceptions.
inline constexpr Cp437Text kExceptionPrefix = " POIKKEUS: "_cp437;
inline constexpr Cp437Text kExceptionSuffix = "! Suoritus päättyy."_cp437;
inline constexpr Cp437Text kInvalidAddress = "Virheellinen muistiosoite: "_cp437;  // + address
inline constexpr Cp437Text kStackOverflow = "Pinon ylivuoto"_cp437;
inline constexpr Cp437Text kOverflow = "Ylivuoto"_cp437;
inline constexpr Cp437Text kDivisionByZero = "Nollallajako"_cp437;
inline constexpr Cp437Text kUnknownOpcode = "Tuntematon operaatiokoodi"_cp437;
inline constexpr Cp437Text kUnknownService = "Tuntematon palvelupyyntö"_cp437;

// The commentary of the second operand: indexing, then what the mode fetched.
inline constexpr Cp437Text kIndexing = "Indeksointi R"_cp437;  // + register + ". "
inline constexpr Cp437Text kDirectRegisterTarget = "Suora rekisteriosoitus: kohde R"_cp437;
inline constexpr Cp437Text kDirectRegisterValue = "Suora rekisteriosoitus: arvo "_cp437;
inline constexpr Cp437Text kDirectAddress = "Suora muistiosoitus: osoite "_cp437;
inline constexpr Cp437Text kMeaninglessAddress = "Osoiteosa merkityksetön."_cp437;
inline constexpr Cp437Text kImmediate = "Välitön operandi: arvo "_cp437;
inline constexpr Cp437Text kIndirectRegister = "Epäsuora rekisteriosoitus: osoite "_cp437;
inline constexpr Cp437Text kIndirectAddress = "Epäsuora muistiosoitus: osoite "_cp437;
inline constexpr Cp437Text kThenAddress = ",osoite "_cp437;
inline constexpr Cp437Text kThenValue = ",arvo "_cp437;

}  // namespace varpu::machine_texts

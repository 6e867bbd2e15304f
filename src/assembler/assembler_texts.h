#pragma once
// Every text a translation shows the user, in one place: the error messages, each
// shown as "Rivi N: " and the text (most followed by the token they are about),
// and the notes of commentary mode.

#include "common/cp437_literal.h"

namespace varpu::assembler_texts {

inline constexpr Cp437Text kLinePrefix = "Rivi "_cp437;

// Errors of the line's syntax.
inline constexpr Cp437Text kExpectedOpcode = "Pitäisi tulla operaatiokoodi: "_cp437;
inline constexpr Cp437Text kExpectedRegister = "Pitäisi tulla rekisteri: "_cp437;
inline constexpr Cp437Text kExpectedComma = "Pitäisi tulla pilkku: "_cp437;
inline constexpr Cp437Text kExpectedOperands = "Pitäisi tulla operandeja."_cp437;
inline constexpr Cp437Text kExpectedConstant = "Pitäisi tulla vakio: "_cp437;
inline constexpr Cp437Text kExpectedParenthesis = "Pitäisi tulla \")\""_cp437;
inline constexpr Cp437Text kExpectedSign = "Pitäisi tulla \"+\" tai \"-\": "_cp437;
inline constexpr Cp437Text kEquWithoutLabel = "Pitäisi tulla nimi: EQU"_cp437;
inline constexpr Cp437Text kSecondMustBeRegister = "2. operandin oltava rekisteri: "_cp437;
inline constexpr Cp437Text kSecondMayNotBeRegister = "2. operandi ei saa olla rekisteri: "_cp437;
inline constexpr Cp437Text kBadMode = "Virheellinen osoitusmuoto "_cp437;
inline constexpr Cp437Text kBadIndirection = "Virheellinen epäsuora osoitus: "_cp437;
inline constexpr Cp437Text kTrailingText = "Lopussa roskaa: "_cp437;
inline constexpr Cp437Text kTooLarge = "Liian suuri vakio: "_cp437;
inline constexpr Cp437Text kTooSmall = "Liian pieni vakio: "_cp437;

// Errors of the symbol table and the storage.
inline constexpr Cp437Text kUndefinedName = "Määrittelemätön tunnus: "_cp437;
inline constexpr Cp437Text kAlreadyDefined = "Tunnus on jo määritelty: "_cp437;
inline constexpr Cp437Text kTableFull = "LIIKAA SYMBOLEJA --> SYMBOLITAULU TÄYNNÄ."_cp437;
inline constexpr Cp437Text kNoRoomForAreas =
    "Ohjelmalle varattu muisti ei riitä tilanvaraukseen"_cp437;

// The end of a translation that failed or was interrupted.
inline constexpr Cp437Text kNotFinished = "KÄÄNNÖSTÄ EI SUORITETTU LOPPUUN ASTI."_cp437;

// Notes of commentary mode.
inline constexpr Cp437Text kPassOne =
    "KÄÄNNÖS VAIHE 1: SYNTAKSITARKISTUS ja SYMBOLITAULUN MUODOSTUS."_cp437;
inline constexpr Cp437Text kPassTwo = "KÄÄNNÖS VAIHE 2: OBJEKTIKOODIN LUONTI."_cp437;
inline constexpr Cp437Text kStackStart = "Pino alkaa mp:stä "_cp437;
inline constexpr Cp437Text kAreaOf = "Tilanvaraus "_cp437;  // + name
inline constexpr Cp437Text kAreaAt = ":lle mp "_cp437;      // + address
inline constexpr Cp437Text kNameOf = "Tunnuksen "_cp437;    // + name
inline constexpr Cp437Text kPredefinedNameOf = "Ennaltamääritellyn tunnuksen "_cp437;
inline constexpr Cp437Text kUseOfValue = " ("_cp437;  // + value
inline constexpr Cp437Text kUseEnd = ") käyttö."_cp437;
inline constexpr Cp437Text kUseOfUndefined = " (määrittelemättä) käyttö."_cp437;
inline constexpr Cp437Text kDefinition = " määrittely: "_cp437;  // + value
inline constexpr Cp437Text kDeclaration = " esittely, arvo määrittelemättä."_cp437;

}  // namespace varpu::assembler_texts

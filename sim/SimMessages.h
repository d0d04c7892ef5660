#pragma once

#include <string>

// Codes of the "Edit Error" messages of the mechanism dialog and its routines.
inline constexpr int kSimMsgSyntax = 1;
inline constexpr int kSimMsgOneLetter = 2;
inline constexpr int kSimMsgOrder = 3;
inline constexpr int kSimMsgEmptyLine = 4;
inline constexpr int kSimMsgIncomplete = 5;
inline constexpr int kSimMsgNoElectron = 6;
inline constexpr int kSimMsgTooManyLines = 7;
inline constexpr int kSimMsgBothSides = 8;
inline constexpr int kSimMsgTooManySpecies = 9;
inline constexpr int kSimMsgNotSimFile = 10;
inline constexpr int kSimMsgFileExists = 11;
inline constexpr int kSimMsgNeedsSimExtension = 12;
inline constexpr int kSimMsgRepeatedPair = 13;
inline constexpr int kSimMsgNegativeRate = 14;
inline constexpr int kSimMsgPotentialRange = 15;
inline constexpr int kSimMsgZeroConcentration = 16;

// The text of a message: the line number and the raw line fill the prefixes of the line messages.
std::string SimEditErrorText(int code, int lineNo, const std::string& line);

#pragma once

#include <cstdint>
#include <string>

#include "macro/MacroKeyword.h"

// The handlers of the keyword rows that carry logic. Each takes the document (its m_macroParam and
// m_macroValue hold the line's parameter) and its row, and gives 1 to go on or 0 to end the macro.
namespace macro {

// Flow (MacroFlow.cpp): loops by the row's member (0 "for", 1 "fora" .. 10 "forj").
std::int32_t OpenLoop(CIzDoc& doc, const MacroKeyword& row);
std::int32_t CloseLoop(CIzDoc& doc, const MacroKeyword& row);
std::int32_t SkipSubroutine(CIzDoc& doc, const MacroKeyword& row);
std::int32_t CallSubroutine(CIzDoc& doc, const MacroKeyword& row);
std::int32_t ReturnFromSubroutine(CIzDoc& doc, const MacroKeyword& row);
std::int32_t EndMacro(CIzDoc& doc, const MacroKeyword& row);

// Parameters with logic (MacroParameterHandlers.cpp).
std::int32_t ScanRateIncrement(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Sensitivity(CIzDoc& doc, const MacroKeyword& row);  // member 1 or 2: the channel
std::int32_t AutoSensitivity(CIzDoc& doc, const MacroKeyword& row);
std::int32_t AuxiliaryInputOn(CIzDoc& doc, const MacroKeyword& row);
std::int32_t RotationIncrement(CIzDoc& doc, const MacroKeyword& row);
std::int32_t RotationSquareRoot(CIzDoc& doc, const MacroKeyword& row);
std::int32_t RotationSquareRootIncrement(CIzDoc& doc, const MacroKeyword& row);
std::int32_t ClearRdeOptions(CIzDoc& doc, const MacroKeyword& row);
std::int32_t FullCycleOn(CIzDoc& doc, const MacroKeyword& row);
std::int32_t ImpedanceFrequencyCeiling(CIzDoc& doc, const MacroKeyword& row);  // member: the ceiling in Hz
std::int32_t ImpedanceSensitivity(CIzDoc& doc, const MacroKeyword& row);       // member: the word
std::int32_t PreviousRunTime(CIzDoc& doc, const MacroKeyword& row);            // member: levelT index
std::int32_t ParameterHook(CIzDoc& doc, const MacroKeyword& row);

// Actions (MacroActions.cpp, MacroFiles.cpp, MacroInstrument.cpp).
std::int32_t Display(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Note(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Header(CIzDoc& doc, const MacroKeyword& row);
std::int32_t MessageBox(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Beep(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Folder(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Save(CIzDoc& doc, const MacroKeyword& row);      // member 0 data file, 1 text listing
std::int32_t AutoSaveName(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Technique(CIzDoc& doc, const MacroKeyword& row);
std::int32_t PeakWidth(CIzDoc& doc, const MacroKeyword& row);
std::int32_t TestMode(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Run(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Channel(CIzDoc& doc, const MacroKeyword& row);   // member 1..8, 9 all channels
std::int32_t MultiplexerChannel(CIzDoc& doc, const MacroKeyword& row);  // member 0 "mch", 1 "mchn"
std::int32_t MultiplexerRelay(CIzDoc& doc, const MacroKeyword& row);    // member: the relay word
std::int32_t PurgeOrStir(CIzDoc& doc, const MacroKeyword& row);         // member 0 purge, 1 stir
std::int32_t Delay(CIzDoc& doc, const MacroKeyword& row);
std::int32_t Wait(CIzDoc& doc, const MacroKeyword& row);
std::int32_t ForceQuit(CIzDoc& doc, const MacroKeyword& row);
// True when a line of the text is a "forcequit" with the profile's word: the macro ends the
// program itself, so nobody need be there while it runs.
bool QuitsTheProgram(const std::string& text);

// Runs a count-down prompt (CPurgePrm, CStirPrm, CDelayPrm) of whole seconds modally.
template <class Prompt>
void CountDown(std::int32_t seconds)
{
    Prompt prompt;
    prompt.SetCount(seconds);
    prompt.DoModal();
}

// The multiplexer word of channel n.
std::int32_t ChannelWord(std::int32_t n);
// The loop suffixes of the open loops ("_J%i" .. "_A%i", then "_%i") in their pass numbers.
std::string LoopSuffixes(const CIzDoc& doc);
// The file name of "save" and "tsave" for a raw parameter and an extension (".bin", ".txt").
std::string SaveFileName(const CIzDoc& doc, const std::string& parameter, const char* extension);

}  // namespace macro

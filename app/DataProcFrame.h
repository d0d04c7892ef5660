#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/ExperimentParams.h"
#include "app/IzDoc.h"
#include "platform/DialogTemplate.h"

class CDataEngine;

// The steps that the DataProc commands share: the engine filled from the present data, the
// result written back, and the ending that marks, titles, rebuilds and redraws.

// A processing-history flag of the parameter records; `twin` sets it in the data header as well.
struct HistoryFlag {
    std::int32_t ExperimentParams::*flag;
    bool twin;
};

// A run or the circuit editor holds the document: the commands return at once.
bool DocumentBusy(const CIzDoc& doc);

// Copies a setting into the dialog (toDialog) or back into the document.
template <class T>
void TransferSetting(T& dialogValue, T& documentValue, bool toDialog)
{
    if (toDialog) {
        dialogValue = documentValue;
    } else {
        documentValue = dialogValue;
    }
}

// The dialog of a command: its override choice and the settings `transfer` names go in, the
// dialog runs, and after OK they come back; false (nothing changed) while the document is busy
// or on Cancel.
template <class D>
bool EditSettings(CIzDoc& doc, std::size_t option, void (*transfer)(D&, CIzDoc&, bool toDialog))
{
    if (DocumentBusy(doc)) {
        return false;
    }
    D dialog;
    TransferSetting(dialog.m_override, doc.m_procOptions[option], true);
    transfer(dialog, doc, true);
    if (dialog.DoModal() != plat::kIdOk) {
        return false;
    }
    TransferSetting(dialog.m_override, doc.m_procOptions[option], false);
    transfer(dialog, doc, false);
    return true;
}

// Dialogs with the override choice only.
template <class D>
void NoSettings(D&, CIzDoc&, bool)
{
}

// Time step of the derivative and integral commands: per second for the sweeps, whose points are
// a sample interval in volts apart.
float ProcessingTimeStep(const ExperimentParams& p);

// Sets the wait cursor, initialises the engine and copies the technique, the scan rate and the
// whole raw Y array in; false (arrow cursor again) when the engine has no memory.
bool LoadEngine(CIzDoc& doc, CDataEngine& engine);

// The engine's Y array becomes the display Y; with override the raw Y as well.
void WriteBackY(CIzDoc& doc, const CDataEngine& engine, bool override);

// With override: the title (shown by the idle hook), the history flags, the data marked unsaved
// (the close check and the run's warning must see processed data) and the display rebuilt from
// the raw data.
void MarkProcessed(CIzDoc& doc, const std::string& title, std::initializer_list<HistoryFlag> flags);

// Error 37 for an empty display range, else the arrow cursor and a redraw; false when empty.
bool ShowResult(CIzDoc& doc);

// The processing state reset, then with override MarkProcessed, then ShowResult.
void FinishCommand(CIzDoc& doc, bool override, const std::string& title, std::initializer_list<HistoryFlag> flags);

void RedrawViews(CIzDoc& doc);

// The index range that the engine and the document arrays share.
std::int64_t SharedCapacity(const CIzDoc& doc, const CDataEngine& engine);

#pragma once

class CIzDoc;
class CSimDlg;

// Which fields the document and the Digital Simulation dialog exchange.
enum class SimSetupTransfer {
    ToDialog,            // every field of the set-up, including those the dialog only reads
    ToDocument,          // what the dialog edits (after OK)
    MechanismToDocument, // the parsed mechanism's counts, letters and lines (after a successful check)
};

// The one table of document fields and dialog members of the simulation set-up, walked in the
// given direction. The time delay is a float in the document and an integer in the dialog: it is
// truncated on the way in.
void TransferSimSetup(CIzDoc& document, CSimDlg& dialog, SimSetupTransfer transfer);

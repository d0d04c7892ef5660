#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/IzDoc.h"
#include "sim/SimDlg.h"
#include "sim/SimSetupExchange.h"

// The document's mechanism as Sim > Mechanism sets it from `text`, which must parse.
inline void EnterMechanism(CIzDoc& doc, const std::string& text)
{
    doc.m_simMechanism = text;
    CSimDlg dialog;
    TransferSimSetup(doc, dialog, SimSetupTransfer::ToDialog);
    dialog.m_text = text;
    ASSERT_EQ(dialog.ParseMechanism(), 1);
    TransferSimSetup(doc, dialog, SimSetupTransfer::MechanismToDocument);
}

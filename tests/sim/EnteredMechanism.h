#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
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

// A + e = B, 1 mM A, fast kinetics, 0.4 .. -0.4 V at 0.1 V/s in `segments` segments, 1 ms per
// point: a simulation of 800 points a segment.
inline void SetUpFastCouple(CIzDoc& doc, float segments)
{
    ExperimentParams& p = doc.m_params;
    p.technique = TechId::CV;
    p.initE = 0.4f;
    p.highE = 0.4f;
    p.lowE = -0.4f;
    p.initPolarity = 0.0f;
    p.sweepSegments = segments;
    p.segments = segments;
    p.scanRate = 0.1f;
    p.sampleInterval = 0.001f;
    p.electrodeArea = 0.0707f;
    doc.m_simOptions = {0, 0, 0};
    doc.m_simValues[3 + 1] = 10.0f;
    doc.m_simValues[45 + 1] = 0.001f;
    doc.m_simDisplay[2] = 1000.0f;
    EnterMechanism(doc, "A + e = B");
}

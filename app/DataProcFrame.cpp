/*
 * Carries Y data from a document into a processing engine and back, then ends the command. The
 * order is LoadEngine, the caller's calculation, WriteBackY and FinishCommand: with override the
 * raw Y must be in place before the display is rebuilt from it. LoadEngine leaves the wait cursor
 * on, and ShowResult brings the arrow back.
 */
#include "app/DataProcFrame.h"

#include <algorithm>
#include <limits>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "dataproc/DataEngine.h"
#include "dataproc/ZeroPages.h"
#include "platform/UiServices.h"
#include "view/ViewHooks.h"

bool DocumentBusy(const CIzDoc& doc)
{
    return doc.m_running != 0 || g_commandsLocked != 0;
}

float ProcessingTimeStep(const ExperimentParams& p)
{
    if (p.technique == 0 || p.technique == 1) {
        // An interval of 0.001 V at a scan rate of 0.1 V/s is a step of 0.01 s.
        return p.sampleIntervalUsed / p.scanRate;
    }
    return p.sampleIntervalUsed;
}

bool LoadEngine(CIzDoc& doc, CDataEngine& engine)
{
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    if (!engine.Init()) {
        plat::Ui().SetCursor(plat::CursorShape::Arrow);
        return false;
    }
    engine.m_technique = doc.m_params.technique;
    engine.m_scanRate = doc.m_params.scanRate;
    // Counted only after Init, because the engine's own array size takes part in it.
    const auto count = static_cast<std::size_t>(SharedCapacity(doc, engine));
    zero_pages::CopyFloats(doc.m_yRaw.data(), count, engine.m_y.data());
    return true;
}

void WriteBackY(CIzDoc& doc, const CDataEngine& engine, bool override)
{
    const auto count = static_cast<std::size_t>(SharedCapacity(doc, engine));
    zero_pages::CopyFloats(engine.m_y.data(), count, doc.m_yDisp.data());
    if (override) {
        zero_pages::CopyFloats(doc.m_yDisp.data(), count, doc.m_yRaw.data());
    }
}

void MarkProcessed(CIzDoc& doc, const std::string& title, std::initializer_list<HistoryFlag> flags)
{
    doc.ShowTitle(title);
    for (const HistoryFlag& f : flags) {
        doc.m_params.*f.flag = 1;
        if (f.twin) {
            doc.m_dataParams.*f.flag = 1;
        }
    }
    doc.m_dataSaved = 0;
    doc.PreparePlotData();
}

bool ShowResult(CIzDoc& doc)
{
    // The arrow comes back before the test, so the error message appears with it too.
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    // A display range from 5 to 5 differs by 0 and is refused; 5 to 6 passes.
    if (doc.m_dataParams.displayTo - doc.m_dataParams.displayFrom < 1) {
        doc.ErrorMessage(37);
        return false;
    }
    RedrawViews(doc);
    return true;
}

void FinishCommand(CIzDoc& doc, bool override, const std::string& title, std::initializer_list<HistoryFlag> flags)
{
    doc.ResetProcessingState();
    doc.ForgetFitResults();
    if (override) {
        MarkProcessed(doc, title, flags);
    }
    ShowResult(doc);
}

void RedrawViews(CIzDoc& doc)
{
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(doc);
    }
}

std::int64_t SharedCapacity(const CIzDoc& doc, const CDataEngine& engine)
{
    // The smallest of the five arrays bounds the copies, and the last term keeps the count within
    // an int.
    const std::size_t count = std::min({engine.m_y.size(), doc.m_yRaw.size(), doc.m_yDisp.size(), doc.m_xRaw.size(),
                                        doc.m_xDisp.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())});
    return static_cast<std::int64_t>(count);
}

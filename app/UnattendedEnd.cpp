/*
 * Ends the program with a failure status once the documents' points are kept. Three file-wide
 * flags link the calls: HoldingErrors marks a run as going, AfterError then only notes the error,
 * and AfterRun acts on that note when the mark is gone. Both ways lead to Now.
 */
#include "app/UnattendedEnd.h"

#include <cstdlib>
#include <iostream>

#include "app/IzDoc.h"
#include "platform/ScopeExit.h"

namespace {

bool g_insideRun = false;
bool g_errorInsideRun = false;
bool g_ending = false;

// Points that neither a file nor the run journal holds would be lost with the program.
void KeepPoints(CIzDoc& doc)
{
    if (!doc.HoldsUnsavedData() || doc.JournalHoldsPresentData()) {
        return;
    }
    const std::int32_t count = doc.m_dataParams.pointCount;
    if (doc.SavePresentDataAutomatically()) {
        std::cerr << "izlab: the " << count << " points that no file held were saved to " << doc.m_autoSaveBase
                  << std::endl;
    } else {
        std::cerr << "izlab: the " << count << " points that no file held could not be saved" << std::endl;
    }
}

}  // namespace

void UnattendedEnd::AfterError()
{
    if (g_ending) {
        return;  // a failed save on the way out: the next document's points are still kept
    }
    if (g_insideRun) {
        g_errorInsideRun = true;
        return;
    }
    Now("an error ended the macro");
}

std::int32_t UnattendedEnd::HoldingErrors(const std::function<std::int32_t()>& run)
{
    // Puts back the outer value rather than false, so a run nested in another leaves the outer one
    // marked.
    const plat::ScopeExit restore([outer = g_insideRun] { g_insideRun = outer; });
    g_insideRun = true;
    return run();
}

void UnattendedEnd::AfterRun()
{
    if (g_errorInsideRun && !g_insideRun) {
        Now("an error ended the run");
    }
}

void UnattendedEnd::Now(const std::string& why)
{
    // Set before the saves, because a failing save can report an error and come back through
    // AfterError, which then returns.
    if (!g_ending) {
        g_ending = true;
        for (CIzDoc* doc : CIzDoc::Documents()) {
            KeepPoints(*doc);
        }
    }
    std::cerr << "izlab: " << why << "; exit status " << CIzDoc::kUnattendedFailureStatus << std::endl;
    // _Exit runs no destructors and no atexit handlers, so anything to be kept must be written
    // before this.
    std::_Exit(CIzDoc::kUnattendedFailureStatus);
}

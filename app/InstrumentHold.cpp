#include "app/InstrumentHold.h"

#include <algorithm>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/UiServices.h"
#include "run/RunGlobals.h"

bool IsInstrumentHeld()
{
    // A series holds the instrument between its runs too: its run index stays set until its end.
    const std::vector<CIzDoc*> documents = CIzDoc::Documents();
    const auto holds = [](const CIzDoc* doc) { return doc->m_running != 0 || doc->m_repeatRunIndex != 0; };
    return g_running != 0 || g_macroExecuting != 0 || std::any_of(documents.begin(), documents.end(), holds);
}

bool RefusedWhileInstrumentHeld()
{
    if (!IsInstrumentHeld()) {
        return false;
    }
    plat::ShowMessage("Warning", kInstrumentHeld, plat::MessageIcon::Warning);
    return true;
}

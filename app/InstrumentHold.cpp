/*
 * Keeps a list of the live holds on the instrument and answers from it whether a command may go
 * ahead. A hold enters the list when constructed and leaves it when destroyed, so the answers need
 * no separate release call.
 */
#include "app/InstrumentHold.h"

#include <algorithm>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/UiServices.h"

namespace {

// The holds alive now. All calls come from the UI thread.
std::vector<const CInstrumentHold*> g_holds;

}  // namespace

CInstrumentHold::CInstrumentHold(const CIzDoc* owner, Waits waits) : m_owner(owner)
{
    g_holds.push_back(this);
    if (waits == Waits::InOwnLoop) {
        m_longLoop.emplace();
    }
}

CInstrumentHold::~CInstrumentHold()
{
    // Removed by address, so holds may end in any order.
    std::erase(g_holds, this);
}

bool IsInstrumentHeld()
{
    return !g_holds.empty();
}

bool IsInstrumentHeldBesides(const CIzDoc& owner)
{
    // A hold without an owner has a null pointer here and so counts as another's.
    const auto byOther = [&owner](const CInstrumentHold* hold) { return hold->Owner() != &owner; };
    return std::any_of(g_holds.begin(), g_holds.end(), byOther);
}

bool RefusedWhileInstrumentHeld()
{
    if (!IsInstrumentHeld()) {
        return false;
    }
    plat::ShowMessage("Warning", kInstrumentHeld, plat::MessageIcon::Warning);
    return true;
}

bool RefusesRunDriver(const CIzDoc& doc)
{
    // The order matters: the box is shown only if the document is idle and commands are unlocked.
    return doc.m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld() || CIzDoc::IsMacroRefused();
}

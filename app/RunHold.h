#pragma once

#include "app/InstrumentHold.h"
#include "app/RunningMark.h"

// A run from its request to its end: it holds the instrument as every other holder does, for
// every document's loops its own included, and counts as going. Its document keeps it, so that
// every road out of the run gives it back: the run's end, a withdrawn request, an exception out of
// the run and the document's close.
class CRunHold {
public:
    CRunHold() : m_instrument(nullptr, CInstrumentHold::Waits::InMessageLoop) {}
    CRunHold(const CRunHold&) = delete;
    CRunHold& operator=(const CRunHold&) = delete;

private:
    CInstrumentHold m_instrument;
    CRunningMark m_going;
};

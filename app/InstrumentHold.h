#pragma once

#include <optional>

#include "platform/LoopDepthGuard.h"

class CIzDoc;

// The one rule of who holds the instrument: every user of the line that lets messages through
// between its uses holds it with a CInstrumentHold for as long as it lives (a run from its request
// to its end, kept by its document as a CRunHold; a series between its runs, a macro between its
// lines, the unattended start, the cell's handshake retries). A simulation or a fit holds nothing.
// Every command that talks to the instrument or the stage asks this rule, from every window: a
// command of one document would otherwise write into or read from another's run.
class CInstrumentHold {
public:
    // Where the holder waits between its uses of the line: in a loop of its own that pumps
    // messages, which makes the hold a long loop too; or in the program's message loop (a
    // requested run until its paint takes it; the run's engine is a long loop of its own).
    enum class Waits { InOwnLoop, InMessageLoop };

    // `owner`: the document whose own loop holds (its requests for its next run pass), or none.
    explicit CInstrumentHold(const CIzDoc* owner, Waits waits = Waits::InOwnLoop);
    ~CInstrumentHold();
    CInstrumentHold(const CInstrumentHold&) = delete;
    CInstrumentHold& operator=(const CInstrumentHold&) = delete;

    const CIzDoc* Owner() const { return m_owner; }

private:
    const CIzDoc* m_owner;
    std::optional<plat::LoopDepthGuard> m_longLoop;
};

// Anything holds the instrument: what the user's commands ask.
bool IsInstrumentHeld();

// Anything but `owner`'s own loops holds it: what those loops ask before their next run.
bool IsInstrumentHeldBesides(const CIzDoc& owner);

// Shows kInstrumentHeld while the instrument is held; true when the command must do nothing.
bool RefusedWhileInstrumentHeld();

// A command of `doc` that drives runs of its own (Macro Command, Repetitive Runs, Multiplexer)
// must do nothing: `doc` runs, commands are locked, another long loop goes on, or anything holds
// the instrument (said with the one box).
bool RefusesRunDriver(const CIzDoc& doc);

inline constexpr const char* kInstrumentHeld =
    "The instrument is in use: another run or command is in progress. Try again when it has ended.";

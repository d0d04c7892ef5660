#pragma once

// The instrument is in use: a run or simulation, a series or a macro of any document holds its
// link (a fit does not). The commands that talk to the instrument wait for the end, from every
// window: a command of one document would otherwise write into or read from another's run.
bool IsInstrumentHeld();

// Shows kInstrumentHeld while the instrument is held; true when the command must do nothing.
bool RefusedWhileInstrumentHeld();

inline constexpr const char* kInstrumentHeld =
    "The instrument is in use: another run or command is in progress. Try again when it has ended.";

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/instrument/CellModel.h"

// Command line of the simulated instrument:
//   --model=N          model number (default the model Wu); the handshake code follows from it
//   --cell=KIND        resistor | cottrell | couple
//   --resistance=OHMS  --e0=V  --concentration=MOL_PER_CM3  --diffusion=CM2_PER_S  --area=CM2
//   --reduced=MOL_PER_CM3  bulk concentration of the couple's reduced form (default none); with both
//                      forms in the bulk the couple rests at its Nernst potential
//   --rest-potential=V open circuit potential of a cottrell or couple cell (a resistor rests at 0 V)
//   --erased-calibration  the calibration memory reads as erased (else it holds this front end's)
//   --open-reference   the reference or counter electrode is not connected: the potential input
//                      floats at 0 V
//   --time-scale=X     run scans X times faster than real time (default 1)
//   --log=PATH         append what the instrument received, one event per line
//   --log-states       add the changes of the cell accessories and switches to the log
//   --version=N        the byte answered to command 63 (default 7)
//   --info=TEXT        the 16-character information text of command 62
//   --multiplexer=KIND attached (default: commands 108 and 109 answer 1) | none (they answer 0) |
//                      silent (they answer nothing)
// Misbehaviour:
//   --silent           never send anything
//   --no-ack           echo the sync byte but never acknowledge
//   --garbage=N        send N stray bytes before every echo
//   --cut-after=N      fall silent for good after N data points of a run
//   --silent-after=N   take N command frames, then never send anything again
//   --calibration-fault=N  in a write of calibration memory: 1..4 echo guard byte N wrong, 5 never
//                      send the ready byte, 6 never confirm the data
struct SimOptions {
    std::int32_t model = 0;
    CellParameters cell;
    double timeScale = 1.0;
    std::string logPath;
    bool logStates = false;
    int versionByte = 7;
    std::string info = "ZOV SIMULATOR   ";
    std::string multiplexer = "attached";
    bool erasedCalibration = false;
    bool openReference = false;
    bool silent = false;
    bool noAck = false;
    int garbageBytes = 0;
    std::optional<std::int64_t> cutAfterPoints;
    std::optional<int> silentAfterFrames;
    int calibrationFault = 0;
};

// Parsed options, or none with a message in `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments, std::string& error);

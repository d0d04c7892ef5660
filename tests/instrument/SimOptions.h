#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/instrument/AnalogFrontEnd.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/IrCompensationCell.h"
#include "tests/instrument/SimActuatorStage.h"
#include "tests/instrument/SimInchworm.h"
#include "tests/instrument/SimStage.h"

// Command line of the simulated instrument:
//   --model=N          model number (default the model Wu); the handshake code follows from it
//   --cell=KIND        resistor | cottrell | couple
//   --resistance=OHMS  --e0=V  --concentration=MOL_PER_CM3  --diffusion=CM2_PER_S  --area=CM2
//   --reduced=MOL_PER_CM3  bulk concentration of the couple's reduced form (default none); with both
//                      forms in the bulk the couple rests at its Nernst potential
//   --rest-potential=V open circuit potential of a cottrell or couple cell (a resistor rests at 0 V)
//   --erased-calibration  the calibration memory reads as erased (else it holds this front end's)
//   --calibration-file=PATH  keep the calibration memory in this file: taken from it when it
//                      exists, written back by every store
// Analog front end (see AnalogFrontEnd):
//   --adc-offsets=V1,V2,VP  offsets of current channel 1, current channel 2 and the potential input
//   --adc-gains=G1,G2,GP    their gains (default 1)
//   --scale-errors=E2,E3    how much high the 1e-2 and 1e-3 A/V scales read (default 1.05,1.004)
//   --open-reference   the reference or counter electrode is not connected: the potential input
//                      floats at 0 V
//   --time-scale=X     run scans X times faster than real time (default 1)
//   --log=PATH         append what the instrument received, one event per line
//   --log-states       add the changes of the cell accessories and switches to the log
//   --log-line-speed   add "line speed N" to the log whenever the host sets the line to N baud
//   --log-point-times  add "points N made at T" whenever the run has made its first N points,
//                      "points N left at T" whenever the first N points of the run have been
//                      handed to the line, T the system's monotonic clock in nanoseconds (the clock
//                      the tests read) taken just before the write that handed over the last of them,
//                      "line full at T" when the line first refuses bytes (they are kept and go out
//                      once it takes them again) and "line clear at T" when all it kept has gone out
//   --version=N        the byte answered to command 63 (default 7)
//   --info=TEXT        the 16-character information text of command 62
//   --multiplexer=KIND attached (default: commands 108 and 109 answer 1) | none (they answer 0) |
//                      silent (they answer nothing)
//   --trigger-after=S  S seconds after command 101 (wait for the external trigger) send the trigger
//                      byte 0, unless an ESC ended the wait first
//   --firmware-version=N  the version word of command 62 (default the model number)
//   --firmware-date=YYMMDD  the firmware's date in command 62 (default 080307)
//   --presence-byte=N  what the positioner of series Yi answers to its presence query (default 2)
//   --ir-cell=RU,CDL   the iR test of series Wu (commands 44 and 45) on Ru ohms and Cdl farads
//   --ir-shunt=OHMS    the resistance across Cdl (default 1e9)
//   --ir-threshold=F   the compensated share of Ru beyond which the response overshoots (0.8)
// A positioner model (see link/ModelCatalog.h) makes the instrument the stage behind it (SimStage):
//   --stage-type=N     stepper stage type 0, 1 or 2 (default 0)
//   --stage-start=X,Y,Z  stepper positions in um at start, already homed (else unhomed at 0)
//   --piezo-records=LOW,HIGH,RANGE  the FLASH record of every piezo axis (else erased)
//   --inchworm         the stage is the inchworm stage of the click-counter panel instead (SimInchworm)
//   --inchworm-currents=PROBE,SUBSTRATE  the currents its ADC readings stand for, A
//   --actuators        the stage is the Zaber actuator stage of the actuator panel instead
//                      (SimActuatorStage), 25 mm actuators, the piezo controller answering 90
//   --actuator-start=X,Y,Z  actuator positions in um at start (else 17000 each)
// Misbehaviour:
//   --silent           never send anything
//   --no-ack           echo the sync byte but never acknowledge
//   --garbage=N        send N stray bytes before every echo
//   --cut-after=N      fall silent for good after N data points of a run
//   --start-late=S     begin every scan S seconds after its command came, a late start
//   --silent-after=N   take N command frames, then never send anything again
//   --calibration-fault=N  in a write of calibration memory: 1..4 echo guard byte N wrong, 5 send a
//                      wrong byte for the ready byte, 6 a wrong byte for the confirmation
struct SimOptions {
    std::int32_t model = 0;
    CellParameters cell;
    double timeScale = 1.0;
    std::string logPath;
    bool logStates = false;
    bool logLineSpeed = false;
    bool logPointTimes = false;
    int versionByte = 7;
    std::string info = "ZOV SIMULATOR   ";
    std::string multiplexer = "attached";
    std::optional<double> triggerAfterSeconds;
    std::optional<int> firmwareVersion;
    std::string firmwareDate = "080307";
    std::uint8_t presenceByte = 2;
    IrCompensationCell::Parameters irCell;
    AnalogErrors analog;
    std::string calibrationFile;
    bool erasedCalibration = false;
    bool openReference = false;
    bool silent = false;
    bool noAck = false;
    int garbageBytes = 0;
    std::optional<std::int64_t> cutAfterPoints;
    int cutInScan = 1;  // the scan, counted from 1, that the cut ends
    double startLateSeconds = 0.0;
    std::optional<int> silentAfterFrames;
    int calibrationFault = 0;
    SimStage::Options stage;
    bool inchworm = false;
    SimInchworm::Options inchwormStage;
    bool actuators = false;
    SimActuatorStage::Options actuatorStage;
};

// Parsed options, or none with a message in `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments, std::string& error);

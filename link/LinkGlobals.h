#pragma once

#include <cstdint>

namespace plat {
class SerialDevice;
class SerialPort;
}  // namespace plat

// Process-wide state of the serial link. g_linkOk, g_comPort and g_comFast are shared with the
// document core and live in app/DocGlobals.h.

// The one port "handle" that every CComPort reads and writes through: the real serial port unless
// a test points it at another device (an in-memory fake). Whether the handle is valid is the
// device's own open state. Never null.
extern plat::SerialDevice* g_hComPort;
// The real serial port behind g_hComPort at start-up; COMn maps to a device through its port map
// (profile overrides and the IZLAB_COM<n> environment variables).
plat::SerialPort& RealComPort();

// The next CIzDoc::OpenComPort does nothing (set when a child frame is built).
extern std::int32_t g_skipNextPortOpen;
// One "Can not open COM port." box per program run.
extern std::int32_t g_reportFirstOpenFailure;
// The last open of the configured port failed: the next handshake opens it again.
extern std::int32_t g_portOpenFailed;
// An instrument answered a detection scan; never cleared.
extern std::int32_t g_instrumentDetected;
// The rotating electrode is taken as switched on.
extern std::int32_t g_rotatorOn;

// Closes the real port and forgets its profile overrides, points g_hComPort back at it and
// restores the start-up values.
void ResetLinkGlobals();

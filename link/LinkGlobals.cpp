/*
 * Holds the link's process-wide state and the real port object; g_hComPort starts at that object
 * but can be pointed elsewhere.
 */
#include "link/LinkGlobals.h"

#include "platform/SerialPort.h"

namespace {

plat::SerialPort g_realComPort;

}  // namespace

plat::SerialDevice* g_hComPort = &g_realComPort;
std::int32_t g_skipNextPortOpen = 0;
std::int32_t g_reportFirstOpenFailure = 1;
std::int32_t g_portOpenFailed = 0;
std::int32_t g_instrumentDetected = 0;
std::int32_t g_rotatorOn = 0;

plat::SerialPort& RealComPort()
{
    return g_realComPort;
}

void ResetLinkGlobals()
{
    // Acts on g_realComPort itself, so the real port is closed even while g_hComPort names another
    // device.
    g_realComPort.Close();
    g_realComPort.Map().SetOverrides({});
    g_hComPort = &g_realComPort;
    g_skipNextPortOpen = 0;
    g_reportFirstOpenFailure = 1;
    g_portOpenFailed = 0;
    g_instrumentDetected = 0;
    g_rotatorOn = 0;
}

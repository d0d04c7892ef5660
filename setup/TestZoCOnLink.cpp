/*
 * Builds hardware-test objects on the global port whose handshake stores the model number in a
 * port first and counts a nonzero Handshake result as success.
 */
#include "setup/TestZoCOnLink.h"

#include "link/ComPort.h"
#include "link/LinkGlobals.h"

CTestZoC TestZoCOnLink()
{
    return CTestZoC(*g_hComPort, [](std::int32_t model) {
        CComPort port;
        port.m_modelNumber = model;
        return port.Handshake() != 0;
    });
}

CTestZoC TestZoCOnLink(CComPort& link)
{
    return CTestZoC(
        *g_hComPort,
        [&link](std::int32_t model) {
            link.m_modelNumber = model;
            return link.Handshake() != 0;
        },
        &link);
}

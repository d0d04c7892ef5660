#pragma once

#include "setup/TestZoC.h"

class CComPort;

// A hardware-test object on the program's one port, whose handshakes go through the link: through
// a port of its own, or through `link` (which the object then works for; `link` outlives it).
CTestZoC TestZoCOnLink();
CTestZoC TestZoCOnLink(CComPort& link);

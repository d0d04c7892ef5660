#pragma once

#include "setup/TestZoC.h"

// A hardware-test object on the program's one port, whose handshakes go through the link.
CTestZoC TestZoCOnLink();

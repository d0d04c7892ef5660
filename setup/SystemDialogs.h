#pragma once

#include "setup/SystemSetupDialog.h"

// "System Setup" (resource 701), the one Setup > System opens.
class CSystem2 : public SystemSetupDialog {
public:
    CSystem2();
};

// The older "System Setup" (resource 251) without the speed group; nothing constructs it.
class CSystem : public SystemSetupDialog {
public:
    CSystem();
};

#pragma once

#include "platform/UiServices.h"

// The wait cursor for the length of a scope.
class CWaitCursor {
public:
    CWaitCursor() { plat::Ui().SetCursor(plat::CursorShape::Wait); }
    ~CWaitCursor() { plat::Ui().SetCursor(plat::CursorShape::Arrow); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

#pragma once

#include "platform/Window.h"

class QWidget;

namespace plat {

// Implemented by every Qt window of the platform layer, so that an owner given as a Window can
// parent the boxes and dialogs shown over it.
class QtWidgetHolder {
public:
    virtual ~QtWidgetHolder() = default;
    virtual QWidget* Widget() const = 0;
};

// The widget of an owner window, else the active window, else none.
QWidget* OwnerWidget(const Window* owner);

}  // namespace plat

#pragma once

#include "platform/Window.h"

namespace plat {

class Frame;

// The window that shows a document's image inside its frame.
class View : public Window {
public:
    virtual Frame* ParentFrame() const = 0;
};

}  // namespace plat

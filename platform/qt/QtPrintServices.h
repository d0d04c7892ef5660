#pragma once

#include "platform/PrintServices.h"

namespace plat {

// The desktop's printers through the session's Qt printer (QtPrinting).
class QtPrintServices : public PrintServices {
public:
    bool PrintSetup(const Window* owner) override;
    bool ChoosePrinter(bool askUser, const Window* owner) override;
    bool Print(const std::string& jobName, const PrintRender& render) override;
    bool Preview(const PrintRender& render, const std::function<void()>& opened, const Window* owner) override;
};

}  // namespace plat

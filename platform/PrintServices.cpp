#include "platform/PrintServices.h"

namespace plat {

namespace {

// No backend installed: no printer, so nothing is printed and no job is reported as printed.
class NoPrinter : public PrintServices {
public:
    bool PrintSetup(const Window*) override { return false; }
    bool ChoosePrinter(bool, const Window*) override { return false; }
    bool Print(const std::string&, const PrintRender&) override { return false; }
    bool Preview(const PrintRender&, const std::function<void()>&, const Window*) override { return false; }
};

NoPrinter g_noPrinter;
PrintServices* g_installedPrinting = nullptr;

}  // namespace

PrintServices& Printing()
{
    return g_installedPrinting != nullptr ? *g_installedPrinting : g_noPrinter;
}

void InstallPrinting(PrintServices* services)
{
    g_installedPrinting = services;
}

}  // namespace plat

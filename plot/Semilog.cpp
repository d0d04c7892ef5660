#include "plot/Semilog.h"

#include "platform/DialogField.h"
#include "res/PlotDialogTemplates.h"

namespace {

using Field = plat::DialogField<CSemilog>;

const Field kFields[] = {
    Field::Check<&CSemilog::m_linearFit>(kIdcPlotLinearFit),
    Field::Real<&CSemilog::m_eFrom>(kIdcPlotFrom, -10, 10),
    Field::Real<&CSemilog::m_eTo>(kIdcPlotTo, -10, 10),
};

}  // namespace

CSemilog::CSemilog() : plat::Dialog(SemilogPlotTemplate())
{
}

void CSemilog::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CSemilog>(exchange, *this, kFields);
}

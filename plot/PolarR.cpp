#include "plot/PolarR.h"

#include "platform/DialogField.h"
#include "res/PlotDialogTemplates.h"

namespace {

using Field = plat::DialogField<CPolarR>;

const Field kFields[] = {
    Field::Real<&CPolarR::m_eZeroCurrent>(kIdcPlotFrom, -10, 10),
    Field::Real<&CPolarR::m_window>(kIdcPlotTo, -10, 10),
};

}  // namespace

CPolarR::CPolarR() : plat::Dialog(PolarizationPlotTemplate())
{
}

void CPolarR::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CPolarR>(exchange, *this, kFields);
}

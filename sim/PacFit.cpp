/*
 * Ties the values of the approach-curve dialog to its controls through one table of fields and
 * limits, which DoDataExchange hands over whole, so a further value needs a row there and no new
 * code.
 */
#include "sim/PacFit.h"

#include "platform/DialogField.h"
#include "res/PacFitTemplate.h"

namespace {

using Field = plat::DialogField<CPacFit>;

const Field kFields[] = {
    Field::Check<&CPacFit::m_dimensionless>(kIdcPacDimensionless),
    Field::Real<&CPacFit::m_tipRadius>(kIdcPacTipRadius, 0.01, 500),
    Field::Real<&CPacFit::m_rg>(kIdcPacRg, 1.1, 10),
    Field::Real<&CPacFit::m_currentInf>(kIdcPacCurrentInf, 1e-12, 1e-7),
    Field::Radio<&CPacFit::m_substrate>(kIdcPacInsulator),
};

}  // namespace

CPacFit::CPacFit() : plat::Dialog(PacFitTemplate()) {}

void CPacFit::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CPacFit>(exchange, *this, kFields);
}

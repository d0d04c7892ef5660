/*
 * Shows m_value with five decimals after the base class's initialisation; 0.1234567 appears as
 * 0.12346.
 */
#include "setup/OpenCirE.h"

#include "platform/Format.h"
#include "res/CellDialogTemplates.h"

COpenCirE::COpenCirE() : plat::Dialog(OpenCirETemplate())
{
}

bool COpenCirE::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetText(kIdcOpenCircuitValue, plat::Format("%.5f", static_cast<double>(m_value)));
    return true;
}

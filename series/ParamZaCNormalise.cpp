#include "series/ParamZaC.h"

// Stand-in until the series' normaliser and warning texts land on this branch.
const std::span<const series::WarningText> CParamZaC::kWarningTexts{};

void CParamZaC::NormalizeParameters() {}

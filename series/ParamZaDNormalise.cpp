#include "series/ParamZaD.h"

// Stand-in until the series' normaliser and warning texts land on this branch.
const std::span<const series::WarningText> CParamZaD::kWarningTexts{};

void CParamZaD::NormalizeParameters() {}

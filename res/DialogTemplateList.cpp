#include "res/DialogTemplateList.h"

#include "res/AboutDialogTemplate.h"
#include "res/AnalysisTemplates.h"
#include "res/ChannelAssignTemplate.h"
#include "res/DataProcTemplates.h"
#include "res/FirmwareDialogTemplate.h"
#include "res/LinkDialogTemplates.h"
#include "res/OtherRunStatusTemplates.h"
#include "res/RunStatusTemplate.h"
#include "res/SeriesTemplates.h"
#include "res/PlotDialogTemplates.h"
#include "res/ProbeTemplates.h"
#include "res/TechniqueChooserTemplate.h"
#include "res/TechniqueDialogTemplatesZoA.h"
#include "res/WindowListTemplate.h"

std::vector<const plat::DialogTemplate*> AllDialogTemplates()
{
    return {
        &AboutDialogTemplate(),  &FirmwareDialogTemplate(), &AutoScanProgressTemplate(), &AutoScanTemplate(),
        &RunStatusTemplate(),    &TechniqueChooserTemplate(), &WindowListTemplate(),     &CvZoATemplate(),
        &CvYuATemplate(),        &LsvZoATemplate(),         &LsvYuATemplate(),           &ScvZoATemplate(),
        &ScvYuATemplate(),       &AcvZoATemplate(),         &ShacvZoATemplate(),         &SsfTemplate(),
        &CaZoATemplate(),        &CaYuATemplate(),          &CcZoATemplate(),            &StepZoATemplate(),
        &DpvZoATemplate(),       &DpvYuATemplate(),         &NpvZoATemplate(),           &NpvYuATemplate(),
        &DnpvZoATemplate(),      &DnpvWoATemplate(),        &SwvZoATemplate(),           &SwvYuATemplate(),
        &ItZoATemplate(),        &ItYuATemplate(),          &DpaZoATemplate(),           &DdpaZoATemplate(),
        &TpaZoATemplate(),       &OcptZoTemplate(),
        &FileListTemplate(),     &PeakParameterPlotTemplate(), &SemilogPlotTemplate(), &PolarizationPlotTemplate(),
        &XYPlotTemplate(),       &ChannelAssignTemplate(),
        &CalibTemplate(),        &StdaddTemplate(),         &CorrTemplate(),             &ReportTemplate(),
        &ListRepTemplate(),      &TimeDepTemplate(),
        &MrunTemplate(),         &MrunZoTemplate(),         &MrunPrm2Template(),         &MrunPrm3Template(),
        &MplexerTemplate(),      &MplxrZeTemplate(),        &MpZeParTemplate(),
        &RunStaWaTemplate(),     &RunStaKiaTemplate(),      &RunStaKibTemplate(),        &RunStaKoTemplate(),
        &RunStaKuTemplate(),     &RunStaZaTemplate(),       &RunStaZaATemplate(),        &RunStaZaBTemplate(),
        &RunStaZaCTemplate(),
        &ModifyZeTemplate(),     &ModifySECMTemplate(),
        &ProbeZaCTemplate(),     &MotmacroTemplate(),       &ProbeTemplate(),            &XyzTemplate(),
    };
}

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
#include "res/TechniqueChooserTemplate.h"
#include "res/TechniqueDialogTemplatesZoA.h"
#include "res/WindowListTemplate.h"
#include "res/ChronoamperometryTemplates.h"
#include "res/ChronocoulometryTemplates.h"
#include "res/StepFunctionTemplates.h"
#include "res/ImpedanceStepTemplates.h"
#include "res/ChronopotentiometryTemplates.h"
#include "res/CurrentStepTemplates.h"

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
        &CaKiCTemplate(), &CaZiTemplate(), &CaZiATemplate(), &CaZoTemplate(),
        &CaKaTemplate(), &CaKaATemplate(), &CaKaBTemplate(), &CaKiTemplate(),
        &CaKiATemplate(), &CaKiBTemplate(), &CaKuTemplate(), &CaZaTemplate(),
        &CaYiBTemplate(), &CaYuTemplate(), &CaKoTemplate(), &CaKoATemplate(),
        &CaKoBTemplate(), &CaKoCTemplate(), &CaYeTemplate(), &CaYoTemplate(),
        &CaYoBTemplate(), &CaZeTemplate(), &CaZeATemplate(), &CaZuTemplate(),
        &CcZeTemplate(), &CcZeATemplate(), &CcZiTemplate(), &CcZoTemplate(),
        &CcZuTemplate(), &CcKiTemplate(), &CcKiATemplate(), &CcKiBTemplate(),
        &CcKiCTemplate(), &CcKoTemplate(), &CcKoATemplate(), &CcKuTemplate(),
        &CcZaTemplate(), &CcZaBTemplate(), &StepZeTemplate(), &StepZeATemplate(),
        &StepZuTemplate(), &StepWaTemplate(), &StepKiBTemplate(), &StepKiCTemplate(),
        &StepKoATemplate(), &StepZaBTemplate(), &MpsTemplate(), &MpsZiTemplate(),
        &SstepTemplate(),
        &ImpeKiCTemplate(), &ImpEKiTemplate(), &ImpeKiBTemplate(), &ImptKiCTemplate(),
        &ImptKiTemplate(), &ImptKibTemplate(), &ImptKoTemplate(), &EcnKiCTemplate(),
        &CpKaBTemplate(), &CpZiTemplate(), &CpZiATemplate(), &CpWaTemplate(),
        &CpKaTemplate(), &CpKaATemplate(), &CpKiTemplate(), &CpKiaTemplate(),
        &CpKiBTemplate(), &CpKiCTemplate(), &CpZaBTemplate(), &CpZaCTemplate(),
        &CpcrZaCTemplate(), &CpcrZiTemplate(), &CpcrKiTemplate(), &CpcrZaBTemplate(),
        &CpcsZaCTemplate(), &CpcsTemplate(), &CpcsWaTemplate(), &CpcsZaBTemplate(),
    };
}

/*
 * Collects the addresses of the program's dialog templates into one vector, so that code can walk
 * over them without knowing the separate accessor functions. Most entries come from an accessor
 * that takes no argument and stands for one template. The Dpa, Ddpa, Tpa, Ipad and Psa families
 * instead offer one lookup function per family, which is called here once for each listed id.
 * Nothing is built or copied in this code beyond the vector of pointers, and the templates stay
 * with the sources that define them. The list is kept by hand, so a new template has to be added
 * here as well as in its own source.
 */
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
#include "res/CvDialogTemplatesOther.h"
#include "res/LsvDialogTemplatesOther.h"
#include "res/DpvTemplates.h"
#include "res/NpvTemplates.h"
#include "res/SwvTemplates.h"
#include "res/DnpvTemplates.h"
#include "res/SwgTemplate.h"
#include "res/ScanningProbeTemplates.h"
#include "res/SingleTechniqueTemplates.h"
#include "res/OtherSeriesSweepTemplates.h"
#include "res/ChronoamperometryTemplates.h"
#include "res/ChronocoulometryTemplates.h"
#include "res/StepFunctionTemplates.h"
#include "res/ImpedanceStepTemplates.h"
#include "res/ActuatorTemplates.h"
#include "res/ChronopotentiometryTemplates.h"
#include "res/CurrentStepTemplates.h"
#include "res/StepperBenchTemplates.h"
#include "res/ImpedanceTemplates.h"
#include "res/DpaDialogTemplates.h"
#include "res/DdpaDialogTemplates.h"
#include "res/TpaDialogTemplates.h"
#include "res/IpadDialogTemplates.h"
#include "res/PsaDialogTemplates.h"

// Builds a fresh vector on each call, so a caller may sort or trim its copy without affecting
// others. The pointers do not own anything and must not be deleted: the Dpv and Dnpv ones refer to
// namespace-scope constants, the Dpa ones to entries of a static map. Call it after static
// initialization has finished, because those constants belong to other source files and the
// language does not fix the order in which different files set up their globals. A caller that
// needs the list often can keep the result, as the Dpv, Dnpv and Dpa addresses stay the same
// between calls.
std::vector<const plat::DialogTemplate*> AllDialogTemplates()
{
    // The address operator works here because the accessors return references; one returning a
    // template by value would not compile. The entries are evaluated from first to last, and the
    // first lookup in the Dpa family also builds that family's whole map. For example, kIddDpaZi
    // is 457, so its entry is the address of the map element stored under 457. An id unknown to
    // its family's lookup throws std::out_of_range, and then the caller gets no vector at all. The
    // compiler notices neither a template left out nor one listed twice, so compare the ids in the
    // family's header with this list after a change.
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
        &CvZiTemplate(), &CvZiATemplate(), &CvZoTemplate(), &CvYuTemplate(), &CvKaTemplate(),
        &CvKaATemplate(), &CvKaBTemplate(), &CvKiTemplate(), &CvKiATemplate(), &CvKiBTemplate(),
        &CvKiCTemplate(), &CvKoTemplate(), &CvKoATemplate(), &CvKoBTemplate(), &CvKoCTemplate(),
        &CvYaTemplate(), &CvYeTemplate(), &CvYaCTemplate(), &CvYeCTemplate(), &CvYeDTemplate(),
        &CvYiTemplate(), &CvYoTemplate(), &CvYoATemplate(), &CvYiBTemplate(), &CvYoBTemplate(),
        &CvYiCTemplate(), &CvYoCTemplate(), &CvYidTemplate(), &CvYoDTemplate(), &LsvZiTemplate(),
        &LsvZiATemplate(), &LsvZoTemplate(), &LsvYuTemplate(), &LsvKaTemplate(), &LsvKaATemplate(),
        &LsvKaBTemplate(), &LsvKiTemplate(), &LsvKiATemplate(), &LsvKiBTemplate(), &LsvKiCTemplate(),
        &LsvKoTemplate(), &LsvKoATemplate(), &LsvKoBTemplate(), &LsvKoCTemplate(), &LsvYaTemplate(),
        &LsvYaCTemplate(), &LsvYeTemplate(), &LsvYeCTemplate(), &LsvYeDTemplate(), &LsvYiTemplate(),
        &LsvYiBTemplate(), &LsvYiCTemplate(), &LsvYoTemplate(), &LsvYoBTemplate(), &LsvYoCTemplate(),
        &DpvZeTemplate(), &DpvZeATemplate(), &DpvZiTemplate(), &DpvZoTemplate(), &DpvYuTemplate(),
        &DpvZuTemplate(), &DpvKiTemplate(), &DpvKiCTemplate(), &DpvKoTemplate(), &DpvKoBTemplate(),
        &DpvKoCTemplate(), &DpvYaTemplate(), &DpvYeTemplate(), &DpvYiTemplate(), &DpvYiBTemplate(),
        &DpvYoTemplate(), &DpvYoBTemplate(),
        &NpvZeTemplate(), &NpvZeATemplate(), &NpvZiTemplate(), &NpvZoTemplate(), &NpvYuTemplate(),
        &NpvZuTemplate(), &NpvKiTemplate(), &NpvKiCTemplate(), &NpvKoTemplate(), &NpvKoBTemplate(),
        &NpvKoCTemplate(), &NpvYaTemplate(), &NpvYeTemplate(), &NpvYiTemplate(), &NpvYiBTemplate(),
        &NpvYoTemplate(), &NpvYoBTemplate(),
        &SwvZeTemplate(), &SwvZeATemplate(), &SwvZiTemplate(), &SwvZoTemplate(), &SwvYuTemplate(),
        &SwvZuTemplate(), &SwvKiTemplate(), &SwvKiCTemplate(), &SwvKoTemplate(), &SwvKoBTemplate(),
        &SwvKoCTemplate(), &SwvYaTemplate(), &SwvYeTemplate(), &SwvYiTemplate(), &SwvYiBTemplate(),
        &SwvYoTemplate(), &SwvYoBTemplate(),
        &DnpvZiTemplate(), &DnpvZoTemplate(), &DnpvYuTemplate(), &DnpvKiTemplate(), &DnpvKiCTemplate(),
        &DnpvKoBTemplate(), &DnpvKoCTemplate(),
        &SwgTemplate(),
        &SecmZaTemplate(),       &SecmWiCTemplate(),        &SecmZaBTemplate(),          &SecmZaCTemplate(),
        &PacZaTemplate(),        &PacWiCTemplate(),         &PacZaBTemplate(),           &PacZaCTemplate(),
        &PxcZaTemplate(),        &PxcWiCTemplate(),         &PxcZaBTemplate(),           &PxcZaCTemplate(),
        &SisecmTemplate(),       &ZcccZaCTemplate(),        &ScZaTemplate(),             &SpcZaBTemplate(),
        &SpcZaCTemplate(),       &QcmTemplate(),            &LvdtTemplate(),             &SmplTemplate(),
        &SonicKiBTemplate(),
        &ScvZiTemplate(), &ScvKiTemplate(), &ScvKiATemplate(), &ScvKiCTemplate(), &ScvKoTemplate(),
        &ScvKoBTemplate(), &ScvKoCTemplate(), &AcvKaaTemplate(), &AcvKaBTemplate(), &AcvKiTemplate(),
        &AcvKiBTemplate(), &AcvKiCTemplate(), &AcvKoTemplate(), &AcvWedTemplate(), &ActbTemplate(),
        &ShacvKiTemplate(), &ShacvKiBTemplate(), &ShacvKiCTemplate(), &ShacvKoTemplate(), &HmvKiTemplate(),
        &HmvKiCTemplate(), &HmvKoTemplate(), &HmvZaBTemplate(), &TafelZiTemplate(), &TafelKiTemplate(),
        &TafelKiATemplate(), &TafelKiCTemplate(), &CvZeTemplate(), &CvZeATemplate(), &CvZuTemplate(),
        &CvWaTemplate(), &LsvZeTemplate(), &LsvZeATemplate(), &LsvZuTemplate(), &LsvWaTemplate(),
        &AcvZeATemplate(), &AcvZuTemplate(), &FtAcvTemplate(), &FtacvZeBTemplate(), &FtacvZuTemplate(),
        &SsfZeTemplate(), &SsfZeATemplate(), &SsfZuTemplate(), &SsfKoATemplate(),
        &ProbeZaCTemplate(),     &MotmacroTemplate(),       &ProbeTemplate(),            &XyzTemplate(),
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
        &ProbeZaBTemplate(), &MptestZaBTemplate(), &ZaberTemplate(), &XyzZaBTemplate(),
        &StepperTemplate(), &Stepper2Template(),
        &ImpKiTemplate(), &ImpsnsKiTemplate(),
        &ImpZaDTemplate(), &ImpKeATemplate(), &ImpKiATemplate(), &ImpKiBTemplate(),
        &ImpKiCTemplate(), &ImpSnsKeATemplate(), &ImpSnsKiCTemplate(),
        &ProbeWiCTemplate(),
        &DpaDialogTemplate(kIddDpaKiC), &DpaDialogTemplate(kIddDpaZi), &DpaDialogTemplate(kIddDpaKi),
        &DpaDialogTemplate(kIddDpaZaB), &DpaDialogTemplate(kIddDpaZaC), &DpaDialogTemplate(kIddDpaZo),
        &DpaDialogTemplate(kIddDpaKu), &DpaDialogTemplate(kIddDpaZa), &DpaDialogTemplate(kIddDpaZe),
        &DpaDialogTemplate(kIddDpaZeA), &DpaDialogTemplate(kIddDpaZu),
        &DdpaDialogTemplate(kIddDdpaKiC), &DdpaDialogTemplate(kIddDdpaZi), &DdpaDialogTemplate(kIddDdpaZo),
        &DdpaDialogTemplate(kIddDdpaKi), &DdpaDialogTemplate(kIddDdpaKu), &DdpaDialogTemplate(kIddDdpaZa),
        &DdpaDialogTemplate(kIddDdpaZaB),
        &TpaDialogTemplate(kIddTpaKiC), &TpaDialogTemplate(kIddTpaZi), &TpaDialogTemplate(kIddTpaKi),
        &TpaDialogTemplate(kIddTpaZaB), &TpaDialogTemplate(kIddTpaYoB), &TpaDialogTemplate(kIddTpaZo),
        &TpaDialogTemplate(kIddTpaKu), &TpaDialogTemplate(kIddTpaZa), &TpaDialogTemplate(kIddTpaZe),
        &TpaDialogTemplate(kIddTpaZeA), &TpaDialogTemplate(kIddTpaZu),
        &IpadDialogTemplate(kIddIpad), &IpadDialogTemplate(kIddIpadKiC),
        &PsaDialogTemplate(kIddPsaZi), &PsaDialogTemplate(kIddPsaKi), &PsaDialogTemplate(kIddPsaKiB),
        &PsaDialogTemplate(kIddPsaKo), &PsaDialogTemplate(kIddPsaKu), &PsaDialogTemplate(kIddPsaZa),
        &PsaDialogTemplate(kIddPsaZaA), &PsaDialogTemplate(kIddPsaZaB),
    };
}

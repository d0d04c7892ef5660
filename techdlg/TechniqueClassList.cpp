#include "techdlg/TechniqueClassList.h"

#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"

namespace {

const TechniqueClassEntry kClasses[] = {
    TechniqueClass<CCvZoA>("CCvZoA", 3),
    TechniqueClass<CCvYuA>("CCvYuA", 3),
    TechniqueClass<CLsvZoA>("CLsvZoA", 3),
    TechniqueClass<CLsvYuA>("CLsvYuA", 3),
    TechniqueClass<CScvZoA>("CScvZoA", 3),
    TechniqueClass<CScvYuA>("CScvYuA", 3),
    TechniqueClass<CAcvZoA>("CAcvZoA", 3),
    TechniqueClass<CShacvZoA>("CShacvZoA", 3),
    TechniqueClass<CSsf>("CSsf", 3),
    TechniqueClass<CCaZoA>("CCaZoA", 3),
    TechniqueClass<CCaYuA>("CCaYuA", 3),
    TechniqueClass<CCcZoA>("CCcZoA", 3),
    TechniqueClass<CStepZoA>("CStepZoA", 3),
    TechniqueClass<CDpvZoA>("CDpvZoA", 3),
    TechniqueClass<CDpvYuA>("CDpvYuA", 3),
    TechniqueClass<CNpvZoA>("CNpvZoA", 3),
    TechniqueClass<CNpvYuA>("CNpvYuA", 3),
    TechniqueClass<CDnpvZoA>("CDnpvZoA", 3),
    TechniqueClass<CDnpvWoA>("CDnpvWoA", 3),
    TechniqueClass<CSwvZoA>("CSwvZoA", 3),
    TechniqueClass<CSwvYuA>("CSwvYuA", 3),
    TechniqueClass<CItZoA>("CItZoA", 3),
    TechniqueClass<CItYuA>("CItYuA", 3),
    TechniqueClass<CDpaZoA>("CDpaZoA", 3),
    TechniqueClass<CDdpaZoA>("CDdpaZoA", 3),
    TechniqueClass<CTpaZoA>("CTpaZoA", 3),
    TechniqueClass<COcptZo>("COcptZo", 3),
    TechniqueClass<CSecmZa>("CSecmZa", 14),
    TechniqueClass<CSecmWiC>("CSecmWiC", 14),
    TechniqueClass<CSecmZaB>("CSecmZaB", 14),
    TechniqueClass<CSecmZaC>("CSecmZaC", 14),
    TechniqueClass<CPacZa>("CPacZa", 14),
    TechniqueClass<CPacWiC>("CPacWiC", 14),
    TechniqueClass<CPacZaB>("CPacZaB", 14),
    TechniqueClass<CPacZaC>("CPacZaC", 14),
    TechniqueClass<CPxcZa>("CPxcZa", 14),
    TechniqueClass<CPxcWiC>("CPxcWiC", 14),
    TechniqueClass<CPxcZaB>("CPxcZaB", 14),
    TechniqueClass<CPxcZaC>("CPxcZaC", 14),
    TechniqueClass<CSisecm>("CSisecm", 14),
    TechniqueClass<CZcccZaC>("CZcccZaC", 14),
    TechniqueClass<CScZa>("CScZa", 14),
    TechniqueClass<CSpcZaB>("CSpcZaB", 14),
    TechniqueClass<CSpcZaC>("CSpcZaC", 14),
    TechniqueClass<CQcm>("CQcm", 14),
    TechniqueClass<CLvdt>("CLvdt", 14),
    TechniqueClass<CSmpl>("CSmpl", 14),
    TechniqueClass<CSonicKiB>("CSonicKiB", 14),
};

}  // namespace

std::span<const TechniqueClassEntry> TechniqueClasses()
{
    return kClasses;
}

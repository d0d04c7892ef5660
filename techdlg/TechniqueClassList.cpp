#include "techdlg/TechniqueClassList.h"

#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/SweepStepDialogs.h"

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
    TechniqueClass<CScvZi>("CScvZi", 12),
    TechniqueClass<CScvKi>("CScvKi", 12),
    TechniqueClass<CScvKiA>("CScvKiA", 12),
    TechniqueClass<CScvKiC>("CScvKiC", 12),
    TechniqueClass<CScvKo>("CScvKo", 12),
    TechniqueClass<CScvKoB>("CScvKoB", 12),
    TechniqueClass<CScvKoC>("CScvKoC", 12),
    TechniqueClass<CAcvKaa>("CAcvKaa", 12),
    TechniqueClass<CAcvKaB>("CAcvKaB", 12),
    TechniqueClass<CAcvKi>("CAcvKi", 12),
    TechniqueClass<CAcvKiB>("CAcvKiB", 12),
    TechniqueClass<CAcvKiC>("CAcvKiC", 12),
    TechniqueClass<CAcvKo>("CAcvKo", 12),
    TechniqueClass<CAcvWed>("CAcvWed", 12),
    TechniqueClass<CActb>("CActb", 12),
    TechniqueClass<CShacvKi>("CShacvKi", 12),
    TechniqueClass<CShacvKiB>("CShacvKiB", 12),
    TechniqueClass<CShacvKiC>("CShacvKiC", 12),
    TechniqueClass<CShacvKo>("CShacvKo", 12),
    TechniqueClass<CHmvKi>("CHmvKi", 12),
    TechniqueClass<CHmvKiC>("CHmvKiC", 12),
    TechniqueClass<CHmvKo>("CHmvKo", 12),
    TechniqueClass<CHmvZaB>("CHmvZaB", 12),
    TechniqueClass<CTafelZi>("CTafelZi", 12),
    TechniqueClass<CTafelKi>("CTafelKi", 12),
    TechniqueClass<CTafelKiA>("CTafelKiA", 12),
    TechniqueClass<CTafelKiC>("CTafelKiC", 12),
    TechniqueClass<CCvZe>("CCvZe", 12),
    TechniqueClass<CCvZeA>("CCvZeA", 12),
    TechniqueClass<CCvZu>("CCvZu", 12),
    TechniqueClass<CCvWa>("CCvWa", 12),
    TechniqueClass<CLsvZe>("CLsvZe", 12),
    TechniqueClass<CLsvZeA>("CLsvZeA", 12),
    TechniqueClass<CLsvZu>("CLsvZu", 12),
    TechniqueClass<CLsvWa>("CLsvWa", 12),
    TechniqueClass<CAcvZeA>("CAcvZeA", 12),
    TechniqueClass<CAcvZu>("CAcvZu", 12),
    TechniqueClass<CFtAcv>("CFtAcv", 12),
    TechniqueClass<CFtacvZeB>("CFtacvZeB", 12),
    TechniqueClass<CFtacvZu>("CFtacvZu", 12),
    TechniqueClass<CSsfZe>("CSsfZe", 12),
    TechniqueClass<CSsfZeA>("CSsfZeA", 12),
    TechniqueClass<CSsfZu>("CSsfZu", 12),
    TechniqueClass<CSsfKoA>("CSsfKoA", 12),
};

}  // namespace

std::span<const TechniqueClassEntry> TechniqueClasses()
{
    return kClasses;
}

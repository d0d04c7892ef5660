#include "techdlg/TechniqueClassList.h"

#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/DpvDialogs.h"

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
    TechniqueClass<CDpvZe>("CDpvZe", 13),
    TechniqueClass<CDpvZeA>("CDpvZeA", 13),
    TechniqueClass<CDpvZi>("CDpvZi", 13),
    TechniqueClass<CDpvZo>("CDpvZo", 13),
    TechniqueClass<CDpvYu>("CDpvYu", 13),
    TechniqueClass<CDpvZu>("CDpvZu", 13),
    TechniqueClass<CDpvKi>("CDpvKi", 13),
    TechniqueClass<CDpvKiC>("CDpvKiC", 13),
    TechniqueClass<CDpvKo>("CDpvKo", 13),
    TechniqueClass<CDpvKoB>("CDpvKoB", 13),
    TechniqueClass<CDpvKoC>("CDpvKoC", 13),
    TechniqueClass<CDpvYa>("CDpvYa", 13),
    TechniqueClass<CDpvYe>("CDpvYe", 13),
    TechniqueClass<CDpvYi>("CDpvYi", 13),
    TechniqueClass<CDpvYiB>("CDpvYiB", 13),
    TechniqueClass<CDpvYo>("CDpvYo", 13),
    TechniqueClass<CDpvYoB>("CDpvYoB", 13),
};

}  // namespace

std::span<const TechniqueClassEntry> TechniqueClasses()
{
    return kClasses;
}

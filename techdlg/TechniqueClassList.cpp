#include "techdlg/TechniqueClassList.h"

#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/SwgDialog.h"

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
    TechniqueClass<CNpvZe>("CNpvZe", 13),
    TechniqueClass<CNpvZeA>("CNpvZeA", 13),
    TechniqueClass<CNpvZi>("CNpvZi", 13),
    TechniqueClass<CNpvZo>("CNpvZo", 13),
    TechniqueClass<CNpvYu>("CNpvYu", 13),
    TechniqueClass<CNpvZu>("CNpvZu", 13),
    TechniqueClass<CNpvKi>("CNpvKi", 13),
    TechniqueClass<CNpvKiC>("CNpvKiC", 13),
    TechniqueClass<CNpvKo>("CNpvKo", 13),
    TechniqueClass<CNpvKoB>("CNpvKoB", 13),
    TechniqueClass<CNpvKoC>("CNpvKoC", 13),
    TechniqueClass<CNpvYa>("CNpvYa", 13),
    TechniqueClass<CNpvYe>("CNpvYe", 13),
    TechniqueClass<CNpvYi>("CNpvYi", 13),
    TechniqueClass<CNpvYiB>("CNpvYiB", 13),
    TechniqueClass<CNpvYo>("CNpvYo", 13),
    TechniqueClass<CNpvYoB>("CNpvYoB", 13),
    TechniqueClass<CSwvZe>("CSwvZe", 13),
    TechniqueClass<CSwvZeA>("CSwvZeA", 13),
    TechniqueClass<CSwvZi>("CSwvZi", 13),
    TechniqueClass<CSwvZo>("CSwvZo", 13),
    TechniqueClass<CSwvYu>("CSwvYu", 13),
    TechniqueClass<CSwvZu>("CSwvZu", 13),
    TechniqueClass<CSwvKi>("CSwvKi", 13),
    TechniqueClass<CSwvKiC>("CSwvKiC", 13),
    TechniqueClass<CSwvKo>("CSwvKo", 13),
    TechniqueClass<CSwvKoB>("CSwvKoB", 13),
    TechniqueClass<CSwvKoC>("CSwvKoC", 13),
    TechniqueClass<CSwvYa>("CSwvYa", 13),
    TechniqueClass<CSwvYe>("CSwvYe", 13),
    TechniqueClass<CSwvYi>("CSwvYi", 13),
    TechniqueClass<CSwvYiB>("CSwvYiB", 13),
    TechniqueClass<CSwvYo>("CSwvYo", 13),
    TechniqueClass<CSwvYoB>("CSwvYoB", 13),
    TechniqueClass<CDnpvZi>("CDnpvZi", 13),
    TechniqueClass<CDnpvZo>("CDnpvZo", 13),
    TechniqueClass<CDnpvYu>("CDnpvYu", 13),
    TechniqueClass<CDnpvKi>("CDnpvKi", 13),
    TechniqueClass<CDnpvKiC>("CDnpvKiC", 13),
    TechniqueClass<CDnpvKoB>("CDnpvKoB", 13),
    TechniqueClass<CDnpvKoC>("CDnpvKoC", 13),
    TechniqueClass<CSwg>("CSwg", 13),
};

}  // namespace

std::span<const TechniqueClassEntry> TechniqueClasses()
{
    return kClasses;
}

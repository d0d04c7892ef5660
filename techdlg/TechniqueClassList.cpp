#include "techdlg/TechniqueClassList.h"

#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/BeDialogs.h"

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
    TechniqueClass<CItZi>("CItZi", 14),
    TechniqueClass<CItZiA>("CItZiA", 14),
    TechniqueClass<CItZo>("CItZo", 14),
    TechniqueClass<CItYu>("CItYu", 14),
    TechniqueClass<CItKa>("CItKa", 14),
    TechniqueClass<CItKaA>("CItKaA", 14),
    TechniqueClass<CItKaB>("CItKaB", 14),
    TechniqueClass<CItKi>("CItKi", 14),
    TechniqueClass<CItKiA>("CItKiA", 14),
    TechniqueClass<CItKiB>("CItKiB", 14),
    TechniqueClass<CItKiC>("CItKiC", 14),
    TechniqueClass<CItKo>("CItKo", 14),
    TechniqueClass<CItKoA>("CItKoA", 14),
    TechniqueClass<CItKoB>("CItKoB", 14),
    TechniqueClass<CItKoC>("CItKoC", 14),
    TechniqueClass<CItYa>("CItYa", 14),
    TechniqueClass<CItYe>("CItYe", 14),
    TechniqueClass<CITWeC>("CITWeC", 14),
    TechniqueClass<CITKuC>("CITKuC", 14),
    TechniqueClass<CItYi>("CItYi", 14),
    TechniqueClass<CItYiB>("CItYiB", 14),
    TechniqueClass<CItYo>("CItYo", 14),
    TechniqueClass<CItYoB>("CItYoB", 14),
    TechniqueClass<CItZe>("CItZe", 14),
    TechniqueClass<CItZeA>("CItZeA", 14),
    TechniqueClass<CItZu>("CItZu", 14),
    TechniqueClass<CItWa>("CItWa", 14),
    TechniqueClass<COcptZi>("COcptZi", 14),
    TechniqueClass<COcptZu>("COcptZu", 14),
    TechniqueClass<COcptWa>("COcptWa", 14),
    TechniqueClass<COcptKaA>("COcptKaA", 14),
    TechniqueClass<COcptKab>("COcptKab", 14),
    TechniqueClass<COcptKi>("COcptKi", 14),
    TechniqueClass<COcptKia>("COcptKia", 14),
    TechniqueClass<COcptKiD>("COcptKiD", 14),
    TechniqueClass<CBeZi>("CBeZi", 14),
    TechniqueClass<CBeZiA>("CBeZiA", 14),
    TechniqueClass<CBeKaA>("CBeKaA", 14),
    TechniqueClass<CBeKi>("CBeKi", 14),
    TechniqueClass<CBeKiC>("CBeKiC", 14),
    TechniqueClass<CBeKu>("CBeKu", 14),
    TechniqueClass<CBeZa>("CBeZa", 14),
    TechniqueClass<CBeZaB>("CBeZaB", 14),
};

}  // namespace

std::span<const TechniqueClassEntry> TechniqueClasses()
{
    return kClasses;
}

/*
 * Keeps the list through which callers reach technique dialogs without naming their types. Each
 * entry joins a class name to two functions made by TechniqueClass: one builds a dialog that the
 * caller then owns, the other builds a temporary dialog, asks it for its table facts and drops it.
 * No dialog is built until a caller runs one of these functions, and TechniqueClasses hands out a
 * view of the array, not a copy.
 */
#include "techdlg/TechniqueClassList.h"

#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/StepFunctionDialogs.h"

namespace {

// A class listed here needs its header included above, a public constructor without arguments and
// DescribedTechniqueDialog as a base, because NewTechniqueDialog runs new Class and returns the
// result through that base. The string is typed apart from the template argument and the compiler
// does not compare the two, so a renamed class has to be changed in both places. The facts can
// outlive their temporary dialog: their pointers and spans are reached through the descriptor and
// do not point into the dialog.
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
    TechniqueClass<CCaKiC>("CCaKiC", 14),
    TechniqueClass<CCaZi>("CCaZi", 14),
    TechniqueClass<CCaZiA>("CCaZiA", 14),
    TechniqueClass<CCaZo>("CCaZo", 14),
    TechniqueClass<CCaKa>("CCaKa", 14),
    TechniqueClass<CCaKaA>("CCaKaA", 14),
    TechniqueClass<CCaKaB>("CCaKaB", 14),
    TechniqueClass<CCaKi>("CCaKi", 14),
    TechniqueClass<CCaKiA>("CCaKiA", 14),
    TechniqueClass<CCaKiB>("CCaKiB", 14),
    TechniqueClass<CCaKu>("CCaKu", 14),
    TechniqueClass<CCaZa>("CCaZa", 14),
    TechniqueClass<CCaYiB>("CCaYiB", 14),
    TechniqueClass<CCaYu>("CCaYu", 14),
    TechniqueClass<CCaKo>("CCaKo", 14),
    TechniqueClass<CCaKoA>("CCaKoA", 14),
    TechniqueClass<CCaKoB>("CCaKoB", 14),
    TechniqueClass<CCaKoC>("CCaKoC", 14),
    TechniqueClass<CCaYe>("CCaYe", 14),
    TechniqueClass<CCaYo>("CCaYo", 14),
    TechniqueClass<CCaYoB>("CCaYoB", 14),
    TechniqueClass<CCaZe>("CCaZe", 14),
    TechniqueClass<CCaZeA>("CCaZeA", 14),
    TechniqueClass<CCaZu>("CCaZu", 14),
    TechniqueClass<CCcZe>("CCcZe", 14),
    TechniqueClass<CCcZeA>("CCcZeA", 14),
    TechniqueClass<CCcZi>("CCcZi", 14),
    TechniqueClass<CCcZo>("CCcZo", 14),
    TechniqueClass<CCcZu>("CCcZu", 14),
    TechniqueClass<CCcKi>("CCcKi", 14),
    TechniqueClass<CCcKiA>("CCcKiA", 14),
    TechniqueClass<CCcKiB>("CCcKiB", 14),
    TechniqueClass<CCcKiC>("CCcKiC", 14),
    TechniqueClass<CCcKo>("CCcKo", 14),
    TechniqueClass<CCcKoA>("CCcKoA", 14),
    TechniqueClass<CCcKu>("CCcKu", 14),
    TechniqueClass<CCcZa>("CCcZa", 14),
    TechniqueClass<CCcZaB>("CCcZaB", 14),
    TechniqueClass<CStepZe>("CStepZe", 14),
    TechniqueClass<CStepZeA>("CStepZeA", 14),
    TechniqueClass<CStepZu>("CStepZu", 14),
    TechniqueClass<CStepWa>("CStepWa", 14),
    TechniqueClass<CStepKiB>("CStepKiB", 14),
    TechniqueClass<CStepKiC>("CStepKiC", 14),
    TechniqueClass<CStepKoA>("CStepKoA", 14),
    TechniqueClass<CStepZaB>("CStepZaB", 14),
    TechniqueClass<CMps>("CMps", 14),
    TechniqueClass<CMpsZi>("CMpsZi", 14),
    TechniqueClass<CSstep>("CSstep", 14),
};

}  // namespace

// The span stays valid for the whole run because kClasses has static storage. The entries are
// const and their names are literals, so a caller may keep references to both.
std::span<const TechniqueClassEntry> TechniqueClasses()
{
    return kClasses;
}

/*
 * Builds the dialog templates for potentiometric stripping analysis and hands them out by dialog
 * id. The first call of PsaDialogTemplate fills a map through MakeTemplates, and later calls only
 * look up in it. Each template goes through Framed with its id, caption and list of number fields;
 * two of them pass a second list as well. The variants draw on the same six field ids and differ
 * in which of these they hold and in how the caption reads.
 */
#include "res/PsaDialogTemplates.h"

#include <map>

#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;


// Each entry names its id twice, as the map key and inside Framed; both must be the same constant,
// or a lookup would return a template made for another dialog. Since emplace leaves an existing
// key alone, two constants of equal value would silently lose the later template.
std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    templates.emplace(kIddPsaZi, Framed(kIddPsaZi, "Potentiometric Stripping Analysis Parameters",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(458, "Stripping Current (A)"),
                                          Number(138, "Sample Interval (S)"),
                                          Number(139, "Quiet Time (sec)"),
                                      }));
    // Id 138 is absent here, so code that serves this dialog can't count on a sample interval
    // control.
    templates.emplace(kIddPsaKi, Framed(kIddPsaKi, "Potentiometric Stripping Analysis Parameters",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(458, "Stripping Current (A)"),
                                          Number(139, "Quiet Time (sec)"),
                                      }));
    // Same main list as kIddPsaKi; the sample interval goes to Framed in a list of its own, so it
    // is not one of the ordinary fields.
    templates.emplace(kIddPsaKiB, Framed(kIddPsaKiB, "Potentiometric Stripping Analysis Parameters",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(458, "Stripping Current (A)"),
                                          Number(139, "Quiet Time (sec)"),
                                      },
                                      {Number(138, "Sample Interval (sec)")}));
    // The smallest set: neither the stripping current (458) nor the sample interval (138).
    templates.emplace(kIddPsaKo, Framed(kIddPsaKo, "Potentiometric Stripping Analysis Parameters",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(139, "Quiet Time (sec)"),
                                      }));
    templates.emplace(kIddPsaKu, Framed(kIddPsaKu, "Potentiometric Stripping Analysis",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(138, "Sample Interval (S)"),
                                          Number(139, "Quiet Time (sec)"),
                                      }));
    // Same fields in the same order as kIddPsaKu; only the id and the caption differ.
    templates.emplace(kIddPsaZa, Framed(kIddPsaZa, "Potentiometric Stripping Analysis Parameters",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(138, "Sample Interval (S)"),
                                          Number(139, "Quiet Time (sec)"),
                                      }));
    // Same fields as kIddPsaZi under a shorter caption, so a change to one field list probably
    // concerns both.
    templates.emplace(kIddPsaZaA, Framed(kIddPsaZaA, "Potentiometric Stripping Analysis",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(458, "Stripping Current (A)"),
                                          Number(138, "Sample Interval (S)"),
                                          Number(139, "Quiet Time (sec)"),
                                      }));
    templates.emplace(kIddPsaZaB, Framed(kIddPsaZaB, "Potentiometric Stripping Analysis Parameters",
                                      {
                                          Number(456, "Deposition E (V)"),
                                          Number(457, "Deposition Time (sec)"),
                                          Number(135, "Final E (V)"),
                                          Number(458, "Stripping Current (A)"),
                                          Number(139, "Quiet Time (sec)"),
                                      },
                                      {Number(138, "Sample Interval (sec)")}));
    return templates;
}

}  // namespace

const plat::DialogTemplate& PsaDialogTemplate(int idd)
{
    // Initialised on the first call, by one thread while others wait, as C++ guarantees for static
    // locals. The map is const and stays until program exit, so returned references remain valid
    // and callers need no copy.
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    // The const map rules out operator[], which would add an empty template for an unknown id; at
    // throws instead.
    return templates.at(idd);
}

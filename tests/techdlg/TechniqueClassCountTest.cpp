// The engine's class table holds exactly the pulse, step, time-base, impedance and scanning-probe
// technique dialogs: every class by name with its template id and family, each on a table of its
// own, and no other class of those families.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "techdlg/TechniqueClassList.h"

namespace {

// The two aliases keep the rows of the expected table short, and the test uses the same two to
// pick out the engine entries it answers for.
constexpr TechniqueFamily Pulse = TechniqueFamily::Pulse;
// One enumerator covers the step, time-base, impedance and scanning-probe dialogs together, so the
// family check cannot tell these groups from one another.
constexpr TechniqueFamily Step = TechniqueFamily::StepTimeBaseAndProbe;

// One row stands for one class that must exist. The name is the lookup key: it has to equal the
// engine's className character for character, and a second row with the same name stops the test.
struct ExpectedClass {
    const char* name;
    // Compared with the id stored inside the class's dialog template. Two rows with the same
    // number would not be noticed here, since uniqueness is checked on the template's address
    // instead.
    int idd;
    TechniqueFamily family;
};

// Transcribed from the member and class tables of the technique dialog families.
const ExpectedClass kExpectedClasses[] = {
    // The pulse family: 98 classes.
    {"CDdpaKi", 191, Pulse}, {"CDdpaKiC", 637, Pulse}, {"CDdpaKu", 192, Pulse}, {"CDdpaZa", 316, Pulse},
    {"CDdpaZaB", 569, Pulse}, {"CDdpaZi", 456, Pulse}, {"CDdpaZo", 494, Pulse}, {"CDnpvKi", 193, Pulse},
    {"CDnpvKiC", 638, Pulse}, {"CDnpvKoB", 534, Pulse}, {"CDnpvKoC", 660, Pulse}, {"CDnpvYu", 498, Pulse},
    {"CDnpvZi", 458, Pulse}, {"CDnpvZo", 497, Pulse}, {"CDpaKi", 194, Pulse}, {"CDpaKiC", 639, Pulse},
    {"CDpaKu", 195, Pulse}, {"CDpaZa", 315, Pulse}, {"CDpaZaB", 568, Pulse}, {"CDpaZaC", 762, Pulse},
    {"CDpaZe", 442, Pulse}, {"CDpaZeA", 689, Pulse}, {"CDpaZi", 457, Pulse}, {"CDpaZo", 493, Pulse},
    {"CDpaZu", 844, Pulse}, {"CDpvKi", 148, Pulse}, {"CDpvKiC", 640, Pulse}, {"CDpvKo", 196, Pulse},
    {"CDpvKoB", 531, Pulse}, {"CDpvKoC", 659, Pulse}, {"CDpvYa", 197, Pulse}, {"CDpvYe", 198, Pulse},
    {"CDpvYi", 311, Pulse}, {"CDpvYiB", 562, Pulse}, {"CDpvYo", 312, Pulse}, {"CDpvYoB", 563, Pulse},
    {"CDpvYu", 488, Pulse}, {"CDpvZe", 437, Pulse}, {"CDpvZeA", 681, Pulse}, {"CDpvZi", 459, Pulse},
    {"CDpvZo", 487, Pulse}, {"CDpvZu", 845, Pulse}, {"CIpad", 515, Pulse}, {"CIpadKiC", 656, Pulse},
    {"CNpvKi", 173, Pulse}, {"CNpvKiC", 648, Pulse}, {"CNpvKo", 207, Pulse}, {"CNpvKoB", 533, Pulse},
    {"CNpvKoC", 657, Pulse}, {"CNpvYa", 208, Pulse}, {"CNpvYe", 209, Pulse}, {"CNpvYi", 319, Pulse},
    {"CNpvYiB", 560, Pulse}, {"CNpvYo", 320, Pulse}, {"CNpvYoB", 561, Pulse}, {"CNpvYu", 490, Pulse},
    {"CNpvZe", 438, Pulse}, {"CNpvZeA", 682, Pulse}, {"CNpvZi", 462, Pulse}, {"CNpvZo", 489, Pulse},
    {"CNpvZu", 848, Pulse}, {"CPsaKi", 225, Pulse}, {"CPsaKiB", 517, Pulse}, {"CPsaKo", 210, Pulse},
    {"CPsaKu", 211, Pulse}, {"CPsaZa", 321, Pulse}, {"CPsaZaA", 419, Pulse}, {"CPsaZaB", 559, Pulse},
    {"CPsaZi", 472, Pulse}, {"CSwg", 587, Pulse}, {"CSwvKi", 250, Pulse}, {"CSwvKiC", 652, Pulse},
    {"CSwvKo", 214, Pulse}, {"CSwvKoB", 535, Pulse}, {"CSwvKoC", 653, Pulse}, {"CSwvYa", 215, Pulse},
    {"CSwvYe", 216, Pulse}, {"CSwvYi", 322, Pulse}, {"CSwvYiB", 564, Pulse}, {"CSwvYo", 323, Pulse},
    {"CSwvYoB", 565, Pulse}, {"CSwvYu", 492, Pulse}, {"CSwvZe", 441, Pulse}, {"CSwvZeA", 687, Pulse},
    {"CSwvZi", 466, Pulse}, {"CSwvZo", 491, Pulse}, {"CSwvZu", 852, Pulse}, {"CTpaKi", 217, Pulse},
    {"CTpaKiC", 655, Pulse}, {"CTpaKu", 218, Pulse}, {"CTpaYoB", 673, Pulse}, {"CTpaZa", 324, Pulse},
    {"CTpaZaB", 570, Pulse}, {"CTpaZe", 443, Pulse}, {"CTpaZeA", 690, Pulse}, {"CTpaZi", 468, Pulse},
    {"CTpaZo", 495, Pulse}, {"CTpaZu", 853, Pulse},
    // The step, time-base, impedance and scanning-probe family: 150 classes.
    {"CBeKaA", 726, Step}, {"CBeKi", 136, Step}, {"CBeKiC", 725, Step}, {"CBeKu", 181, Step},
    {"CBeZa", 307, Step}, {"CBeZaB", 571, Step}, {"CBeZi", 454, Step}, {"CBeZiA", 727, Step},
    {"CCaKa", 365, Step}, {"CCaKaA", 584, Step}, {"CCaKaB", 776, Step}, {"CCaKi", 138, Step},
    {"CCaKiA", 333, Step}, {"CCaKiB", 526, Step}, {"CCaKiC", 632, Step}, {"CCaKo", 182, Step},
    {"CCaKoA", 349, Step}, {"CCaKoB", 527, Step}, {"CCaKoC", 634, Step}, {"CCaKu", 183, Step},
    {"CCaYe", 370, Step}, {"CCaYiB", 556, Step}, {"CCaYo", 502, Step}, {"CCaYoB", 557, Step},
    {"CCaYu", 479, Step}, {"CCaZa", 299, Step}, {"CCaZe", 435, Step}, {"CCaZeA", 683, Step},
    {"CCaZi", 453, Step}, {"CCaZiA", 598, Step}, {"CCaZo", 478, Step}, {"CCaZu", 841, Step},
    {"CCcKi", 139, Step}, {"CCcKiA", 334, Step}, {"CCcKiB", 513, Step}, {"CCcKiC", 633, Step},
    {"CCcKo", 185, Step}, {"CCcKoA", 351, Step}, {"CCcKu", 184, Step}, {"CCcZa", 308, Step},
    {"CCcZaB", 558, Step}, {"CCcZe", 436, Step}, {"CCcZeA", 684, Step}, {"CCcZi", 455, Step},
    {"CCcZo", 486, Step}, {"CCcZu", 842, Step}, {"CCpKa", 377, Step}, {"CCpKaA", 586, Step},
    {"CCpKaB", 777, Step}, {"CCpKi", 150, Step}, {"CCpKiB", 530, Step}, {"CCpKiC", 760, Step},
    {"CCpKia", 447, Step}, {"CCpWa", 802, Step}, {"CCpZaB", 572, Step}, {"CCpZaC", 713, Step},
    {"CCpZi", 469, Step}, {"CCpZiA", 600, Step}, {"CCpcrKi", 186, Step}, {"CCpcrZaB", 577, Step},
    {"CCpcrZaC", 712, Step}, {"CCpcrZi", 470, Step}, {"CCpcs", 512, Step}, {"CCpcsWa", 890, Step},
    {"CCpcsZaB", 573, Step}, {"CCpcsZaC", 714, Step}, {"CEcnKiC", 667, Step}, {"CITKuC", 794, Step},
    {"CITWeC", 795, Step}, {"CImpEKi", 352, Step}, {"CImpKeA", 671, Step}, {"CImpKi", 156, Step},
    {"CImpKiA", 336, Step}, {"CImpKiB", 525, Step}, {"CImpKiC", 664, Step}, {"CImpSnsKeA", 674, Step},
    {"CImpSnsKiC", 665, Step}, {"CImpZaD", 826, Step}, {"CImpeKiB", 545, Step}, {"CImpeKiC", 642, Step},
    {"CImpsnsKi", 157, Step}, {"CImptKi", 133, Step}, {"CImptKiC", 643, Step}, {"CImptKib", 544, Step},
    {"CImptKo", 200, Step}, {"CItKa", 364, Step}, {"CItKaA", 585, Step}, {"CItKaB", 775, Step},
    {"CItKi", 253, Step}, {"CItKiA", 335, Step}, {"CItKiB", 519, Step}, {"CItKiC", 644, Step},
    {"CItKo", 201, Step}, {"CItKoA", 350, Step}, {"CItKoB", 528, Step}, {"CItKoC", 645, Step},
    {"CItWa", 803, Step}, {"CItYa", 202, Step}, {"CItYe", 203, Step}, {"CItYi", 313, Step},
    {"CItYiB", 566, Step}, {"CItYo", 314, Step}, {"CItYoB", 567, Step}, {"CItYu", 485, Step},
    {"CItZe", 427, Step}, {"CItZeA", 688, Step}, {"CItZi", 460, Step}, {"CItZiA", 599, Step},
    {"CItZo", 484, Step}, {"CItZu", 839, Step}, {"CLvdt", 780, Step}, {"CMps", 361, Step},
    {"CMpsZi", 465, Step}, {"COcptKaA", 759, Step}, {"COcptKab", 833, Step}, {"COcptKi", 341, Step},
    {"COcptKiD", 832, Step}, {"COcptKia", 446, Step}, {"COcptWa", 856, Step}, {"COcptZi", 463, Step},
    {"COcptZu", 849, Step}, {"CPacWiC", 736, Step}, {"CPacZa", 303, Step}, {"CPacZaB", 550, Step},
    {"CPacZaC", 735, Step}, {"CPxcWiC", 734, Step}, {"CPxcZa", 327, Step}, {"CPxcZaB", 551, Step},
    {"CPxcZaC", 733, Step}, {"CQcm", 376, Step}, {"CScZa", 542, Step}, {"CSecmWiC", 732, Step},
    {"CSecmZa", 298, Step}, {"CSecmZaB", 552, Step}, {"CSecmZaC", 731, Step}, {"CSisecm", 761, Step},
    {"CSmpl", 728, Step}, {"CSonicKiB", 666, Step}, {"CSpcZaB", 553, Step}, {"CSpcZaC", 740, Step},
    {"CSstep", 439, Step}, {"CStepKiB", 536, Step}, {"CStepKiC", 651, Step}, {"CStepKoA", 509, Step},
    {"CStepWa", 889, Step}, {"CStepZaB", 576, Step}, {"CStepZe", 445, Step}, {"CStepZeA", 692, Step},
    {"CStepZu", 851, Step}, {"CZcccZaC", 796, Step},
};

// Builds the lists for the failure text: {"CIpad", "CSwg"} becomes "CIpad, CSwg", and an empty
// vector becomes "none", so that an empty group reads as a result and not as cut-off output.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        // The separator goes in front of a name and depends on whether the text already holds
        // something, so none appears before the first name or after the last.
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? "none" : text;
}

// Compares in both directions. The walk over the engine's table finds extra and wrongly described
// classes, and the walk over the expected rows afterwards finds the missing ones. Differences are
// collected rather than asserted one by one, so a single run shows them all.
TEST(TechniqueClassTable, HoldsExactlyThePulseStepAndScanningProbeDialogs)
{
    // 98 pulse rows plus 150 step rows make 248. The count guards the transcription itself: a row
    // lost while editing would otherwise show up as an extra class in the engine. Adding or
    // removing a class means changing this number too.
    ASSERT_EQ(std::size(kExpectedClasses), 248u);
    // The values point into kExpectedClasses, which is static, so they stay valid for the whole
    // test.
    std::map<std::string, const ExpectedClass*> expected;
    for (const ExpectedClass& entry : kExpectedClasses) {
        // emplace keeps the first row and reports false for a repeated name. This is fatal because
        // the later lookups would silently use the first of the two rows.
        ASSERT_TRUE(expected.emplace(entry.name, &entry).second) << entry.name << " listed twice";
    }
    std::vector<std::string> extra;
    std::vector<std::string> wrong;
    std::set<std::string> present;
    // Maps the address of a template to the first class found using it.
    std::map<const plat::DialogTemplate*, std::string> tables;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        // Entries of other families are ignored, so the engine may hold them freely. A listed
        // class filed under such a family is skipped as well and is therefore reported as missing,
        // not as wrong.
        if (entry.family != Pulse && entry.family != Step) {
            continue;
        }
        const std::string name(entry.className);
        const auto found = expected.find(name);
        // An unknown name has no row to compare with, so the entry must be left here before found
        // is dereferenced below.
        if (found == expected.end()) {
            extra.push_back(name);
            continue;
        }
        // Recorded before the checks, so a class with a wrong template or family counts as wrong
        // but not also as missing.
        present.insert(name);
        const TechniqueTableFacts facts = entry.facts();
        if (facts.dialogTemplate->id != found->second->idd || entry.family != found->second->family) {
            // The message gives the values the engine holds; the expected ones are in the row of
            // that name.
            wrong.push_back(name + " (template " + std::to_string(facts.dialogTemplate->id) + ", family " +
                            std::to_string(static_cast<int>(entry.family)) + ")");
        }
        // The key is the address, not the id, so two classes pointing at one template are caught
        // even if both ids match their rows. On a clash emplace leaves the earlier entry in place,
        // and other then names the class that came first. A class registered twice with the same
        // template is reported as sharing with itself.
        const auto [other, own] = tables.emplace(facts.dialogTemplate, name);
        if (!own) {
            wrong.push_back(name + " shares the table of " + other->second);
        }
    }
    std::vector<std::string> missing;
    for (const ExpectedClass& entry : kExpectedClasses) {
        if (!present.contains(entry.name)) {
            missing.push_back(entry.name);
        }
    }
    // One expectation covers the three lists, so whichever of them is filled, the failure prints
    // all three with the sizes of the first two.
    EXPECT_TRUE(missing.empty() && extra.empty() && wrong.empty())
        << missing.size() << " missing: " << Joined(missing) << "\n"
        << extra.size() << " extra: " << Joined(extra) << "\n"
        << "not as listed: " << Joined(wrong);
}

}  // namespace

// The engine's class table holds exactly the pulse, step, time-base, impedance and scanning-probe
// technique dialogs: every class by name with its template id and subsystem, each on a table of
// its own, and no other class of those subsystems.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "techdlg/TechniqueClassList.h"

namespace {

struct ExpectedClass {
    const char* name;
    int idd;
    int subsystem;
};

// Transcribed from the member and class tables of the technique dialog families.
const ExpectedClass kExpectedClasses[] = {
    // Subsystem 13: 98 classes.
    {"CDdpaKi", 191, 13}, {"CDdpaKiC", 637, 13}, {"CDdpaKu", 192, 13}, {"CDdpaZa", 316, 13},
    {"CDdpaZaB", 569, 13}, {"CDdpaZi", 456, 13}, {"CDdpaZo", 494, 13}, {"CDnpvKi", 193, 13},
    {"CDnpvKiC", 638, 13}, {"CDnpvKoB", 534, 13}, {"CDnpvKoC", 660, 13}, {"CDnpvYu", 498, 13},
    {"CDnpvZi", 458, 13}, {"CDnpvZo", 497, 13}, {"CDpaKi", 194, 13}, {"CDpaKiC", 639, 13},
    {"CDpaKu", 195, 13}, {"CDpaZa", 315, 13}, {"CDpaZaB", 568, 13}, {"CDpaZaC", 762, 13},
    {"CDpaZe", 442, 13}, {"CDpaZeA", 689, 13}, {"CDpaZi", 457, 13}, {"CDpaZo", 493, 13},
    {"CDpaZu", 844, 13}, {"CDpvKi", 148, 13}, {"CDpvKiC", 640, 13}, {"CDpvKo", 196, 13},
    {"CDpvKoB", 531, 13}, {"CDpvKoC", 659, 13}, {"CDpvYa", 197, 13}, {"CDpvYe", 198, 13},
    {"CDpvYi", 311, 13}, {"CDpvYiB", 562, 13}, {"CDpvYo", 312, 13}, {"CDpvYoB", 563, 13},
    {"CDpvYu", 488, 13}, {"CDpvZe", 437, 13}, {"CDpvZeA", 681, 13}, {"CDpvZi", 459, 13},
    {"CDpvZo", 487, 13}, {"CDpvZu", 845, 13}, {"CIpad", 515, 13}, {"CIpadKiC", 656, 13},
    {"CNpvKi", 173, 13}, {"CNpvKiC", 648, 13}, {"CNpvKo", 207, 13}, {"CNpvKoB", 533, 13},
    {"CNpvKoC", 657, 13}, {"CNpvYa", 208, 13}, {"CNpvYe", 209, 13}, {"CNpvYi", 319, 13},
    {"CNpvYiB", 560, 13}, {"CNpvYo", 320, 13}, {"CNpvYoB", 561, 13}, {"CNpvYu", 490, 13},
    {"CNpvZe", 438, 13}, {"CNpvZeA", 682, 13}, {"CNpvZi", 462, 13}, {"CNpvZo", 489, 13},
    {"CNpvZu", 848, 13}, {"CPsaKi", 225, 13}, {"CPsaKiB", 517, 13}, {"CPsaKo", 210, 13},
    {"CPsaKu", 211, 13}, {"CPsaZa", 321, 13}, {"CPsaZaA", 419, 13}, {"CPsaZaB", 559, 13},
    {"CPsaZi", 472, 13}, {"CSwg", 587, 13}, {"CSwvKi", 250, 13}, {"CSwvKiC", 652, 13},
    {"CSwvKo", 214, 13}, {"CSwvKoB", 535, 13}, {"CSwvKoC", 653, 13}, {"CSwvYa", 215, 13},
    {"CSwvYe", 216, 13}, {"CSwvYi", 322, 13}, {"CSwvYiB", 564, 13}, {"CSwvYo", 323, 13},
    {"CSwvYoB", 565, 13}, {"CSwvYu", 492, 13}, {"CSwvZe", 441, 13}, {"CSwvZeA", 687, 13},
    {"CSwvZi", 466, 13}, {"CSwvZo", 491, 13}, {"CSwvZu", 852, 13}, {"CTpaKi", 217, 13},
    {"CTpaKiC", 655, 13}, {"CTpaKu", 218, 13}, {"CTpaYoB", 673, 13}, {"CTpaZa", 324, 13},
    {"CTpaZaB", 570, 13}, {"CTpaZe", 443, 13}, {"CTpaZeA", 690, 13}, {"CTpaZi", 468, 13},
    {"CTpaZo", 495, 13}, {"CTpaZu", 853, 13},
    // Subsystem 14: 150 classes.
    {"CBeKaA", 726, 14}, {"CBeKi", 136, 14}, {"CBeKiC", 725, 14}, {"CBeKu", 181, 14},
    {"CBeZa", 307, 14}, {"CBeZaB", 571, 14}, {"CBeZi", 454, 14}, {"CBeZiA", 727, 14},
    {"CCaKa", 365, 14}, {"CCaKaA", 584, 14}, {"CCaKaB", 776, 14}, {"CCaKi", 138, 14},
    {"CCaKiA", 333, 14}, {"CCaKiB", 526, 14}, {"CCaKiC", 632, 14}, {"CCaKo", 182, 14},
    {"CCaKoA", 349, 14}, {"CCaKoB", 527, 14}, {"CCaKoC", 634, 14}, {"CCaKu", 183, 14},
    {"CCaYe", 370, 14}, {"CCaYiB", 556, 14}, {"CCaYo", 502, 14}, {"CCaYoB", 557, 14},
    {"CCaYu", 479, 14}, {"CCaZa", 299, 14}, {"CCaZe", 435, 14}, {"CCaZeA", 683, 14},
    {"CCaZi", 453, 14}, {"CCaZiA", 598, 14}, {"CCaZo", 478, 14}, {"CCaZu", 841, 14},
    {"CCcKi", 139, 14}, {"CCcKiA", 334, 14}, {"CCcKiB", 513, 14}, {"CCcKiC", 633, 14},
    {"CCcKo", 185, 14}, {"CCcKoA", 351, 14}, {"CCcKu", 184, 14}, {"CCcZa", 308, 14},
    {"CCcZaB", 558, 14}, {"CCcZe", 436, 14}, {"CCcZeA", 684, 14}, {"CCcZi", 455, 14},
    {"CCcZo", 486, 14}, {"CCcZu", 842, 14}, {"CCpKa", 377, 14}, {"CCpKaA", 586, 14},
    {"CCpKaB", 777, 14}, {"CCpKi", 150, 14}, {"CCpKiB", 530, 14}, {"CCpKiC", 760, 14},
    {"CCpKia", 447, 14}, {"CCpWa", 802, 14}, {"CCpZaB", 572, 14}, {"CCpZaC", 713, 14},
    {"CCpZi", 469, 14}, {"CCpZiA", 600, 14}, {"CCpcrKi", 186, 14}, {"CCpcrZaB", 577, 14},
    {"CCpcrZaC", 712, 14}, {"CCpcrZi", 470, 14}, {"CCpcs", 512, 14}, {"CCpcsWa", 890, 14},
    {"CCpcsZaB", 573, 14}, {"CCpcsZaC", 714, 14}, {"CEcnKiC", 667, 14}, {"CITKuC", 794, 14},
    {"CITWeC", 795, 14}, {"CImpEKi", 352, 14}, {"CImpKeA", 671, 14}, {"CImpKi", 156, 14},
    {"CImpKiA", 336, 14}, {"CImpKiB", 525, 14}, {"CImpKiC", 664, 14}, {"CImpSnsKeA", 674, 14},
    {"CImpSnsKiC", 665, 14}, {"CImpZaD", 826, 14}, {"CImpeKiB", 545, 14}, {"CImpeKiC", 642, 14},
    {"CImpsnsKi", 157, 14}, {"CImptKi", 133, 14}, {"CImptKiC", 643, 14}, {"CImptKib", 544, 14},
    {"CImptKo", 200, 14}, {"CItKa", 364, 14}, {"CItKaA", 585, 14}, {"CItKaB", 775, 14},
    {"CItKi", 253, 14}, {"CItKiA", 335, 14}, {"CItKiB", 519, 14}, {"CItKiC", 644, 14},
    {"CItKo", 201, 14}, {"CItKoA", 350, 14}, {"CItKoB", 528, 14}, {"CItKoC", 645, 14},
    {"CItWa", 803, 14}, {"CItYa", 202, 14}, {"CItYe", 203, 14}, {"CItYi", 313, 14},
    {"CItYiB", 566, 14}, {"CItYo", 314, 14}, {"CItYoB", 567, 14}, {"CItYu", 485, 14},
    {"CItZe", 427, 14}, {"CItZeA", 688, 14}, {"CItZi", 460, 14}, {"CItZiA", 599, 14},
    {"CItZo", 484, 14}, {"CItZu", 839, 14}, {"CLvdt", 780, 14}, {"CMps", 361, 14},
    {"CMpsZi", 465, 14}, {"COcptKaA", 759, 14}, {"COcptKab", 833, 14}, {"COcptKi", 341, 14},
    {"COcptKiD", 832, 14}, {"COcptKia", 446, 14}, {"COcptWa", 856, 14}, {"COcptZi", 463, 14},
    {"COcptZu", 849, 14}, {"CPacWiC", 736, 14}, {"CPacZa", 303, 14}, {"CPacZaB", 550, 14},
    {"CPacZaC", 735, 14}, {"CPxcWiC", 734, 14}, {"CPxcZa", 327, 14}, {"CPxcZaB", 551, 14},
    {"CPxcZaC", 733, 14}, {"CQcm", 376, 14}, {"CScZa", 542, 14}, {"CSecmWiC", 732, 14},
    {"CSecmZa", 298, 14}, {"CSecmZaB", 552, 14}, {"CSecmZaC", 731, 14}, {"CSisecm", 761, 14},
    {"CSmpl", 728, 14}, {"CSonicKiB", 666, 14}, {"CSpcZaB", 553, 14}, {"CSpcZaC", 740, 14},
    {"CSstep", 439, 14}, {"CStepKiB", 536, 14}, {"CStepKiC", 651, 14}, {"CStepKoA", 509, 14},
    {"CStepWa", 889, 14}, {"CStepZaB", 576, 14}, {"CStepZe", 445, 14}, {"CStepZeA", 692, 14},
    {"CStepZu", 851, 14}, {"CZcccZaC", 796, 14},
};

// The A.C. impedance dialogs and their manual sensitivity dialogs are not built yet: they are the
// only classes of the list the table may lack, and the table must not hold them half-built.
const std::set<std::string> kNotBuiltYet = {"CImpZaD", "CImpKeA", "CImpKiA", "CImpKiB", "CImpKiC", "CImpSnsKeA",
                                            "CImpSnsKiC"};

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? "none" : text;
}

TEST(TechniqueClassTable, HoldsExactlyThePulseStepAndScanningProbeDialogs)
{
    ASSERT_EQ(std::size(kExpectedClasses), 248u);
    std::map<std::string, const ExpectedClass*> expected;
    for (const ExpectedClass& entry : kExpectedClasses) {
        ASSERT_TRUE(expected.emplace(entry.name, &entry).second) << entry.name << " listed twice";
    }
    for (const std::string& name : kNotBuiltYet) {
        ASSERT_TRUE(expected.contains(name)) << name;
    }
    std::vector<std::string> extra;
    std::vector<std::string> wrong;
    std::set<std::string> present;
    std::map<const plat::DialogTemplate*, std::string> tables;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.subsystem != 13 && entry.subsystem != 14) {
            continue;
        }
        const std::string name(entry.className);
        const auto found = expected.find(name);
        if (found == expected.end()) {
            extra.push_back(name);
            continue;
        }
        present.insert(name);
        const TechniqueTableFacts facts = entry.facts();
        if (facts.dialogTemplate->id != found->second->idd || entry.subsystem != found->second->subsystem) {
            wrong.push_back(name + " (template " + std::to_string(facts.dialogTemplate->id) + ", subsystem " +
                            std::to_string(entry.subsystem) + ")");
        }
        const auto [other, own] = tables.emplace(facts.dialogTemplate, name);
        if (!own) {
            wrong.push_back(name + " shares the table of " + other->second);
        }
    }
    std::vector<std::string> missing;
    for (const ExpectedClass& entry : kExpectedClasses) {
        if (!present.contains(entry.name) && !kNotBuiltYet.contains(entry.name)) {
            missing.push_back(entry.name);
        }
    }
    EXPECT_TRUE(missing.empty() && extra.empty() && wrong.empty())
        << missing.size() << " missing: " << Joined(missing) << "\n"
        << extra.size() << " extra: " << Joined(extra) << "\n"
        << "not as listed: " << Joined(wrong);
}

}  // namespace

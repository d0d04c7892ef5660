// The help's reference pages: techniques, equations, data file, listing and macro language.

#include <map>
#include <set>
#include <vector>

#include "app/EquationHelp.h"
#include "app/HelpBook.h"
#include "app/HelpBookText.h"
#include "app/HelpTopic.h"
#include "app/TechName.h"
#include "app/TechniqueIds.h"
#include "files/DocFileLayout.h"
#include "files/TextImportTables.h"
#include "macro/MacroCheckRules.h"
#include "platform/DataExchange.h"
#include "res/CommandIds.h"
#include "res/TechniqueChooserTemplate.h"
#include "setup/MWu.h"

using helptext::Escape;
using helptext::Link;

namespace {

// Returns plain text, not HTML. The technique has to be set before GetNames, which fills both
// names from it. Callers pass the result to Link or use it as a page title, and both are escaped
// on output, so escaping here as well would show the entities to the reader.
std::string TechniqueName(std::int32_t technique)
{
    CTechName name;
    name.m_technique = technique;
    name.GetNames();
    return name.m_shortName + " - " + name.m_longName;
}

// The relations each equations topic shows, by the first technique of the topic (25 &deg;C, n
// electrons, A electrode area, D diffusion coefficient, C bulk concentration, F Faraday's constant).
struct EquationText {
    // Compared with the first technique of a topic's group in AddEquationPages. Groups are filled
    // in ascending order, so this has to be the lowest technique number that shares the topic.
    std::int32_t technique;
    // Finished HTML, appended to the page as it stands. Signs such as "&" and "<" must therefore
    // be written here as entities.
    const char* html;
};

// The order of the rows does not matter, since AddEquationPages searches the whole table for each
// topic. A row whose technique is not the first of its topic is never matched, and its text
// appears on no page.
const EquationText kEquations[] = {
    {TechId::CV,
     "<p>Peak current of a reversible couple (Randles-Sevcik): i<sub>p</sub> = 2.69&times;10<sup>5</sup> "
     "n<sup>3/2</sup> A D<sup>1/2</sup> C v<sup>1/2</sup> (A in cm<sup>2</sup>, D in cm<sup>2</sup>/s, C in "
     "mol/cm<sup>3</sup>, v in V/s, i<sub>p</sub> in A).</p>\n"
     "<p>E<sub>p</sub> - E<sub>p/2</sub> = 56.5/n mV; in a cyclic scan E<sub>pa</sub> - E<sub>pc</sub> = 59/n mV "
     "and E<sub>1/2</sub> = (E<sub>pa</sub> + E<sub>pc</sub>)/2.</p>\n"},
    {TechId::SCV,
     "<p>The staircase's scan rate is v = &Delta;E/&tau; (step height over step period); at that rate the peak "
     "relations of cyclic voltammetry hold: i<sub>p</sub> = 2.69&times;10<sup>5</sup> n<sup>3/2</sup> A "
     "D<sup>1/2</sup> C v<sup>1/2</sup>.</p>\n"},
    {TechId::TAFEL,
     "<p>Tafel relation: &eta; = a + b log|i|, with the slope b = 2.303RT/(&alpha;nF); the exchange current "
     "i<sub>0</sub> is the current where the line meets &eta; = 0.</p>\n"},
    {TechId::CA,
     "<p>Cottrell equation: i(t) = nFAC D<sup>1/2</sup> / (&pi;<sup>1/2</sup> t<sup>1/2</sup>).</p>\n"},
    {TechId::CC,
     "<p>Anson equation: Q(t) = 2nFAC D<sup>1/2</sup> t<sup>1/2</sup> / &pi;<sup>1/2</sup> + Q<sub>dl</sub> + "
     "nFA&Gamma;; the slope of Q against t<sup>1/2</sup> gives D, the intercept the double-layer and adsorbed "
     "charge.</p>\n"},
    {TechId::DPV,
     "<p>Peak current: &Delta;i<sub>p</sub> = nFAC (D/(&pi;t<sub>m</sub>))<sup>1/2</sup> (1 - &sigma;)/(1 + "
     "&sigma;), &sigma; = exp(nF&Delta;E/2RT), t<sub>m</sub> the pulse width and &Delta;E the amplitude; the peak "
     "lies at E<sub>1/2</sub> - &Delta;E/2.</p>\n"},
    {TechId::NPV,
     "<p>Limiting current: i<sub>l</sub> = nFAC D<sup>1/2</sup> / (&pi;<sup>1/2</sup> t<sub>m</sub><sup>1/2"
     "</sup>); wave: E = E<sub>1/2</sub> + (RT/nF) ln((i<sub>l</sub> - i)/i).</p>\n"},
    {TechId::SWV,
     "<p>Net peak current: &Delta;i<sub>p</sub> = nFAC D<sup>1/2</sup> &Delta;&Psi;<sub>p</sub> / "
     "(&pi;<sup>1/2</sup> t<sub>p</sub><sup>1/2</sup>), t<sub>p</sub> the pulse width and &Delta;&Psi;<sub>p</sub> "
     "the dimensionless peak current of the amplitude; the peak lies at E<sub>1/2</sub>.</p>\n"},
    {TechId::ACV,
     "<p>The a.c. peak of a reversible couple lies at E<sub>1/2</sub>; its height grows with n<sup>2</sup>, C, "
     "&omega;<sup>1/2</sup>, D<sup>1/2</sup> and the amplitude &Delta;E; its width at half height is 90/n mV.</p>\n"},
    {TechId::SHACV,
     "<p>The second harmonic of a reversible couple is zero at E<sub>1/2</sub> with two lobes of opposite sign at "
     "E<sub>1/2</sub> &plusmn; 34/n mV.</p>\n"},
    {TechId::IT,
     "<p>At a fixed potential the current follows the electrode's reaction; a diffusion-limited step follows "
     "Cottrell: i(t) = nFAC D<sup>1/2</sup> / (&pi;<sup>1/2</sup> t<sup>1/2</sup>). The charge is Q = &int; i "
     "dt.</p>\n"},
    {TechId::BE,
     "<p>Faraday's law: Q = nFN for N moles electrolysed; exhaustive electrolysis gives the amount N = Q/(nF).</p>\n"},
    {TechId::HMV,
     "<p>Levich equation of a rotating disk: i<sub>l</sub> = 0.620 nFA D<sup>2/3</sup> &omega;<sup>1/2</sup> "
     "&nu;<sup>-1/6</sup> C (&omega; in rad/s, &nu; the kinematic viscosity).</p>\n"},
    {TechId::IMP,
     "<p>Impedance Z = Z' + jZ'' with |Z| = (Z'<sup>2</sup> + Z''<sup>2</sup>)<sup>1/2</sup> and phase &phi; = "
     "arctan(Z''/Z'). A Randles cell gives Z = R<sub>s</sub> + R<sub>ct</sub>/(1 + j&omega;R<sub>ct</sub>"
     "C<sub>dl</sub>); diffusion adds the Warburg term &sigma;&omega;<sup>-1/2</sup>(1 - j).</p>\n"},
    {TechId::CP,
     "<p>Sand equation: i&tau;<sup>1/2</sup>/C = nFA&pi;<sup>1/2</sup>D<sup>1/2</sup>/2 for the transition time "
     "&tau;; potential: E = E<sub>&tau;/4</sub> + (RT/nF) ln((&tau;<sup>1/2</sup> - t<sup>1/2</sup>)/"
     "t<sup>1/2</sup>).</p>\n"},
    {TechId::PSA,
     "<p>The stripping time (the area under the dt/dE peak) is proportional to the amount deposited, so to the "
     "concentration at a fixed deposition time.</p>\n"},
};

// Describes in words what the macro checker accepts for a row's parameter. The text is plain and
// AddMacroPage escapes it. The switch has no default label, so a new rule needs a case of its own
// here.
std::string MacroRuleText(const MacroCheckRow& row)
{
    switch (row.rule) {
    case MacroCheckRule::Accept:
        return "any text";
    case MacroCheckRule::Subroutine:
        return "a subroutine name";
    case MacroCheckRule::NoParameter:
        return "no number";
    case MacroCheckRule::Folder:
        return "a folder that can be written";
    case MacroCheckRule::SaveBinary:
        return "a new file name ending in .bin";
    case MacroCheckRule::SaveText:
        return "a new file name ending in .txt";
    case MacroCheckRule::FileName:
        return "a new file name without extension";
    case MacroCheckRule::FileOverride:
        return "nothing; existing files may be written over";
    case MacroCheckRule::Range:
        // The limits are taken from the row itself, so the table follows when a row's minimum or
        // maximum changes. The dialog-style prompt is cut down to a phrase that fits a table cell.
        return helptext::WithoutEnterAndStop(plat::DataExchange::RangePrompt(row.minimum, row.maximum));
    case MacroCheckRule::Polarity:
        return "p or n";
    case MacroCheckRule::Direction:
        return "x, y or z";
    case MacroCheckRule::SecmMode:
        return "i, e, ci or imp";
    case MacroCheckRule::Technique:
        return "the short name of a technique the program offers";
    }
    // Reached only by a rule value without a case above; the table then shows an empty parameter
    // cell.
    return {};
}

}  // namespace

// Builds one table of all techniques, adds it to the technique chooser's page, then gives each
// technique topic that is still empty a page with the same table. Pages with content of their own
// must be filled before this runs, or they would be taken for empty ones and get the fallback
// text.
void HelpBook::AddTechniquePages()
{
    // The techniques that have a row in the chooser. A set takes a repeated technique once, and a
    // row value outside 0 to TechId::Count - 1 does no harm because it is never looked up.
    std::set<std::int32_t> offered;
    for (int row = 0; row < CMWu::kRowCount; ++row) {
        offered.insert(CMWu::TechniqueOfRow(row));
    }
    std::string rows;
    for (std::int32_t technique = 0; technique < TechId::Count; ++technique) {
        const int topic = CMWu::HelpContextOf(technique);
        const std::string name = TechniqueName(technique);
        // The name goes to Link unescaped because Link escapes it, while the category goes
        // straight into the cell and has to be escaped here. The last column leads to the
        // equations topic, which several techniques may share.
        rows += "<tr><td>" + Link(topic, name) + "</td><td>" + Escape(CMWu::CategoryText(CMWu::CategoryOf(technique))) +
                "</td><td>" + (offered.contains(technique) ? "offered" : "not offered") + "</td><td>" +
                Link(CEquationHelp::ContextIdForTechnique(technique), "equations") + "</td></tr>\n";
    }
    // Kept apart from any page because the same table is used again for every fallback page below.
    const std::string list = "<h2>Techniques</h2>\n<table>\n<tr><th>Technique</th><th>Category</th><th>With this "
                             "instrument</th><th>Equations</th></tr>\n" +
                             rows + "</table>\n";
    // Appended rather than assigned, so whatever the chooser's page already says stays above the
    // table.
    At(kResourceHelpBase + kIddTechniqueChooser, "Electrochemical Techniques").body += list;
    // A technique without a dialog page of its own points to the list of techniques; so does the
    // topic that techniques without a topic share.
    std::map<int, int> techniquesOfTopic;
    // Counts how many techniques ask for each topic. The count must be complete before the next
    // loop, which needs to know whether a page speaks for one technique or for several.
    for (std::int32_t technique = 0; technique < TechId::Count; ++technique) {
        ++techniquesOfTopic[CMWu::HelpContextOf(technique)];
    }
    for (std::int32_t technique = 0; technique < TechId::Count; ++technique) {
        const int topic = CMWu::HelpContextOf(technique);
        // A topic used by one technique carries that technique's name. If three techniques return
        // the same topic, its count is 3 and the page is called "Techniques", since no single name
        // would suit all the links that lead there.
        Page& page = At(topic, techniquesOfTopic[topic] == 1 ? TechniqueName(technique) : "Techniques");
        // Besides protecting pages that already have content, this keeps a shared page from
        // growing: the first technique of the topic fills it, and the later ones find it filled
        // and add nothing.
        if (page.body.empty()) {
            // The sentence about the missing dialog names one technique, so a shared topic leaves
            // it out and shows only the table.
            page.body = (techniquesOfTopic[topic] == 1
                             ? "<p>" + Escape(TechniqueName(technique)) + " has no parameter dialog of its own.</p>\n"
                             : std::string()) +
                        list;
        }
    }
}

// Groups the techniques by equations topic, writes a page for each group that has a text in
// kEquations, and collects links to those pages for the page of the Equations command.
void HelpBook::AddEquationPages()
{
    std::map<int, std::vector<std::int32_t>> techniquesOfTopic;
    for (std::int32_t technique = 0; technique < TechId::Count; ++technique) {
        // Techniques are visited in ascending order, so the front of each vector is the lowest
        // number of its group. The lookup in kEquations depends on that.
        techniquesOfTopic[CEquationHelp::ContextIdForTechnique(technique)].push_back(technique);
    }
    std::string index;
    // The map is ordered by topic number, and so is the index built from it.
    for (const auto& [topic, techniques] : techniquesOfTopic) {
        std::string names;
        for (const std::int32_t technique : techniques) {
            // The separator is left out before the first name only: one technique gives "A - B",
            // two give "A - B, C - D".
            names += (names.empty() ? "" : ", ") + TechniqueName(technique);
        }
        const EquationText* text = nullptr;
        // Scans the whole table without stopping at a match, so if two rows named the same
        // technique, the later one would be used.
        for (const EquationText& equations : kEquations) {
            if (equations.technique == techniques.front()) {
                text = &equations;
            }
        }
        // Skipping leaves the topic out of the index as well. A new equations topic therefore
        // needs a row in kEquations under its lowest technique number before it gets a page here.
        if (text == nullptr) {
            continue;  // the Equations command's own topic, below
        }
        // The names are plain text in the title and in the link, while the equations are added as
        // HTML without escaping.
        At(topic, "Equations: " + names).body += text->html;
        index += "<li>" + Link(topic, names) + "</li>\n";
    }
    // Written after the loop because the index is complete only then.
    At(kCommandHelpBase + kIdEquations, "Equations").body +=
        "<p>View &gt; Equations opens the page of the present technique's equations. Techniques without one open "
        "this page.</p>\n<ul>\n" +
        index + "</ul>\n";
}

// Puts the description of the data file on the Open command's page, where the contents page's link
// "The data file" leads. The figures are read from DocFileLayout, so they change with the layout
// and need no edit here.
void HelpBook::AddDataFilePage()
{
    // The header's integers lie in two blocks and the page gives their sum: blocks of 10 and 5
    // entries would be shown as 15 integers.
    const std::size_t ints = DocFileLayout::BlockA().size() + DocFileLayout::BlockB().size();
    // The reals are kept in two tables, before and after the notes, and are added up in the same
    // way.
    const std::size_t floats = DocFileLayout::FloatsBeforeNotes().size() + DocFileLayout::FloatsAfterNotes().size();
    At(kCommandHelpBase + kIdFileOpen, "Open").body +=
        "<h2>The data file</h2>\n<p>File &gt; Save writes a run as a binary data file (.bin): a header record of " +
        std::to_string(ints) + " integers and " + std::to_string(floats) +
        " reals holding the whole set-up, the notes inserted in the listing (files of version " +
        std::to_string(DocFileLayout::kNotesSince) +
        " and later), then the data points. Files of older versions open with the fields they hold; the program "
        "fills the rest with its defaults. Save As also writes the listing as text (.txt) or comma-separated values "
        "(.csv); File &gt; Import Text File reads both back (see " +
        Link(kCommandHelpBase + kIdDataListing, "the listing") + ").</p>\n";
}

// Lists the titles and labels from the tables of the text import, so the page shows the wording
// the import works with. They are plain text and are escaped one by one as they enter the list
// items.
void HelpBook::AddListingPage()
{
    std::string titles;
    for (const TextImportTables::TechniqueTitle& title : TextImportTables::CurrentTitles()) {
        titles += "<li>" + Escape(title.text) + "</li>\n";
    }
    std::string labels;
    for (const TextImportTables::ParamLabel& label : TextImportTables::CurrentLabels()) {
        labels += "<li>" + Escape(label.text) + "</li>\n";
    }
    // This topic is the target of the link on the data file's page and of the one in the contents
    // introduction, so moving the text means changing both.
    At(kCommandHelpBase + kIdDataListing, "Data Listing").body +=
        "<h2>The listing</h2>\n<p>The listing (View &gt; Data Listing, and the text a Save As .txt or .csv writes) "
        "starts with the date and a title line naming the technique, then the file's name and source, one line per "
        "parameter, the results, and the data rows: one point per line, values separated by commas. Import Text File reads the same lines back.</p>\n"
        "<h3>Technique titles</h3>\n<ul>\n" +
        titles + "</ul>\n<h3>Parameter lines</h3>\n<ul>\n" + labels + "</ul>\n";
}

// Makes one table row for each row of the macro checker, in the checker's order, so a keyword
// added there appears in the help without a change here.
void HelpBook::AddMacroPage()
{
    std::string rows;
    for (const MacroCheckRow& row : MacroCheckRows()) {
        // Both cells are plain text and need escaping; a quotation mark or an ampersand in them
        // would otherwise be read as markup.
        rows += "<tr><td>" + Escape(row.name) + "</td><td>" + Escape(MacroRuleText(row)) + "</td></tr>\n";
    }
    At(kCommandHelpBase + kIdMacroCommand, "Macro Command").body +=
        "<h2>The macro language</h2>\n<p>A macro is a text of commands, one per line: a keyword, then its "
        "parameter after \"=\" or \":\" where it takes one; \"#\" or \";\" starts a comment. Before a macro runs, "
        "every line is checked: a keyword the checker does not know or a parameter outside its range is named with "
        "its line.</p>\n"
        "<table>\n<tr><th>Keyword</th><th>Parameter</th></tr>\n" +
        rows + "</table>\n";
}

/*
 * Builds the control lists of the repetitive-run and multiplexer dialogs and keeps each finished
 * template as a constant for the life of the program. Small Add... helpers append the blocks that
 * several dialogs share, such as the prompt radios, the base name and the closing buttons, to a
 * vector that a ...Controls builder owns and returns. The builders take their ids from the tables
 * below, where position stands for channel, group or electrode number. The templates are built
 * during static initialisation and the accessors at the end hand out references to them, so static
 * initialisers in other files must not call those accessors.
 */
#include "res/SeriesTemplates.h"

#include <string>
#include <vector>

#include "res/TimedPromptTemplates.h"

// The ids do not run in sequence, so a channel has to be looked up here and cannot be computed
// from a first id: channel 1 is 450, channel 2 is 452 and channel 10, element 9, is 455. Order is
// what ties a box to its channel. If an entry were dropped, the later ones would shift and the
// last element would become 0.
const std::array<int, kMuxChannels> kIdcMuxChannel{
    450,  452,  453,  454,  1206, 1207, 1208, 1209, 1210, 455,  1266, 1267, 1268, 1269, 1270, 1271,
    1211, 456,  1272, 1273, 1274, 1275, 1276, 1277, 1212, 457,  1278, 1279, 1280, 1281, 1282, 1283,
    1213, 458,  1284, 1285, 1286, 1287, 1288, 1289, 1214, 459,  1290, 1291, 1292, 1293, 1294, 1295,
    1215, 460,  1296, 1297, 1298, 1299, 1300, 1301, 1216, 461,  1302, 1303, 1304, 1305, 1306, 1307,
};

// The first three ids stand apart from the other five, so group 4 is element 3, 1356, and not
// 1004.
const std::array<int, kMuxGroups> kIdcGroupParam{1001, 1002, 1003, 1356, 1357, 1358, 1359, 1360};

// Columns follow ElectrodeControls: potential edit, sensitivity list, "On" box, "Scan" box.
// Electrode 2, for example, has 522, 510, 521 and 1199. The 0 in the first row makes
// MpZeParControls leave out that "Scan" box.
const std::array<ElectrodeControls, kMuxGroups> kIdcElectrode{{
    {531, 509, 1012, 0},
    {522, 510, 521, 1199},
    {535, 511, 524, 1200},
    {532, 512, 525, 1201},
    {523, 513, 526, 1202},
    {536, 514, 527, 1203},
    {533, 515, 528, 1204},
    {529, 516, 530, 1205},
}};

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Group boxes (ids of our own: nothing addresses them).
constexpr int kPromptGroup = 1401;
// A group box and its members are tied by this id: the box is created with it and each member
// passes it as its last argument, so both must use the same constant.
constexpr int kReportGroup = 1402;
constexpr int kChannelGroup = 1403;
constexpr int kImmediateGroup = 1404;
constexpr int kRelayGroup = 1405;
constexpr int kGroupSelection = 1406;
// First of eight consecutive ids, one for each electrode's box: 1410 to 1417 must stay free of
// other controls in that dialog.
constexpr int kElectrodeGroupFirst = 1410;

// The radios take the consecutive ids 201 to 203. The group start on "None" opens their group, and
// the callers go on with AddBaseName, whose edit starts the next one; a control put in between
// without a group start would join the radios.
void AddPrompt(std::vector<ControlTemplate>& controls, bool withTrigger)
{
    controls.emplace_back(ControlKind::GroupBox, kPromptGroup, "Prompt Before Each Run");
    controls.emplace_back(ControlKind::RadioButton, kIdcPromptNone, "None", plat::kGroupStart, kPromptGroup);
    controls.emplace_back(ControlKind::RadioButton, kIdcPromptNone + 1, "Manual", plat::kStyleNone, kPromptGroup);
    if (withTrigger) {
        controls.emplace_back(ControlKind::RadioButton, kIdcPromptTrigger, "External Trigger", plat::kStyleNone,
                              kPromptGroup);
    }
}

void AddBaseName(std::vector<ControlTemplate>& controls)
{
    controls.emplace_back(ControlKind::Edit, kIdcSeriesBaseName, "&Base Filename ...", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, kIdcSeriesBrowse, "&Browse");
}

// The number (a channel or a group) that "&Set" switches the multiplexer to at once.
void AddImmediateSet(std::vector<ControlTemplate>& controls, std::string groupLabel, std::string numberLabel)
{
    // Both labels are taken by value and moved into the templates, so they must not be read again
    // after these calls.
    controls.emplace_back(ControlKind::GroupBox, kImmediateGroup, std::move(groupLabel));
    controls.emplace_back(ControlKind::Edit, kIdcImmediateNumber, std::move(numberLabel), plat::kGroupStart,
                          kImmediateGroup);
    controls.emplace_back(ControlKind::PushButton, kIdcImmediateSet, "&Set", plat::kStyleNone, kImmediateGroup);
}

// The dialogs that use this call it last, so the three buttons end their lists. CountUpPrompt has
// its own pair instead, without Help and with other texts.
void AddClosingButtons(std::vector<ControlTemplate>& controls)
{
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    controls.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
}

// Serves both "Repetitive Runs" dialogs. They differ only in `withTrigger`: when it is false the
// "External Trigger" radio is not created at all, so code working on that form must not expect id
// 203.
std::vector<ControlTemplate> MrunControls(bool withTrigger)
{
    std::vector<ControlTemplate> controls{
        ControlTemplate{ControlKind::Edit, kIdcRunCount, "&Number of Runs .................................",
                        plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcRunIntervalSeconds, "&Time Interval Between Runs (sec) ....."},
    };
    AddPrompt(controls, withTrigger);
    AddBaseName(controls);
    controls.emplace_back(ControlKind::CheckBox, kIdcRunAverage, "&Data Averaging When Done", plat::kGroupStart);
    controls.emplace_back(ControlKind::GroupBox, kReportGroup, "Result Report File");
    controls.emplace_back(ControlKind::CheckBox, kIdcRunReport, "Enable", plat::kGroupStart, kReportGroup);
    controls.emplace_back(ControlKind::ComboDropList, kIdcRunPeakShape, "Peak Shape:", plat::kStyleNone,
                          kReportGroup);
    controls.emplace_back(ControlKind::ComboDropList, kIdcRunDataType, "Data Type:", plat::kStyleNone,
                          kReportGroup);
    controls.emplace_back(ControlKind::PushButton, kIdcRepetitiveRun, "Repetitive Run", plat::kGroupStart);
    AddClosingButtons(controls);
    return controls;
}

// The two prompts differ only in id, caption and the text of the OK button. The four edits are
// disabled because they show progress and take no input. "&End Run" carries the Cancel id, so
// ending the series reaches the dialog's code as a cancel.
plat::DialogTemplate CountUpPrompt(int id, std::string caption, std::string okButton)
{
    return plat::DialogTemplate{
        id,
        std::move(caption),
        {
            ControlTemplate{ControlKind::Edit, kIdcRunBaseName, "Base Filename ...................", plat::kDisabled},
            ControlTemplate{ControlKind::Edit, kIdcRunNext, "Next Run Number ..............", plat::kDisabled},
            ControlTemplate{ControlKind::Edit, kIdcRunElapsed, "Time Elapsed (sec) ............", plat::kDisabled},
            ControlTemplate{ControlKind::Edit, kIdcRunTotal, "Total Run Number .............", plat::kDisabled},
            ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, std::move(okButton), plat::kGroupStart},
            ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "&End Run"},
        },
    };
}

void AddChannelBoxes(std::vector<ControlTemplate>& controls)
{
    controls.emplace_back(ControlKind::GroupBox, kChannelGroup, "Channel Selection");
    for (std::size_t k = 0; k < kMuxChannels; ++k) {
        // The index counts from 0 and the caption from 1: k = 9 gives id 455 with the text "10".
        // Only the first box starts a group, which keeps the 64 boxes together as one.
        controls.emplace_back(ControlKind::CheckBox, kIdcMuxChannel[k], std::to_string(k + 1),
                              k == 0 ? plat::kGroupStart : plat::kStyleNone, kChannelGroup);
    }
}

// The form without groups: its immediate set names a channel, and it alone has the counter and
// reference relay controls.
std::vector<ControlTemplate> MplexerControls()
{
    std::vector<ControlTemplate> controls;
    AddChannelBoxes(controls);
    AddPrompt(controls, true);
    AddBaseName(controls);
    AddImmediateSet(controls, "Immediate Channel Set", "Channel:");
    controls.emplace_back(ControlKind::GroupBox, kRelayGroup, "Counter /Reference");
    controls.emplace_back(ControlKind::RadioButton, kIdcRelayIndividual, "Individual", plat::kGroupStart, kRelayGroup);
    // "Common" has no constant of its own; it is the id after "Individual", 205, so the two must
    // stay consecutive.
    controls.emplace_back(ControlKind::RadioButton, kIdcRelayIndividual + 1, "Common", plat::kStyleNone, kRelayGroup);
    // The mnemonic is E because the "&Set" button of AddImmediateSet already takes S in this
    // dialog.
    controls.emplace_back(ControlKind::PushButton, kIdcRelaySet, "S&et", plat::kGroupStart, kRelayGroup);
    controls.emplace_back(ControlKind::PushButton, kIdcRunMultiplexer, "Run Multiplexer", plat::kGroupStart);
    AddClosingButtons(controls);
    return controls;
}

// The eight-group form. It shares the channel boxes, prompt, base name and immediate set with
// MplexerControls, but the number to set is a group here. The immediate controls keep the same ids
// in both forms.
std::vector<ControlTemplate> MplxrZeControls()
{
    std::vector<ControlTemplate> controls;
    AddChannelBoxes(controls);
    controls.emplace_back(ControlKind::GroupBox, kGroupSelection, "Group Selection");
    for (std::size_t g = 0; g < kMuxGroups; ++g) {
        // These ids are consecutive, so they are computed: g = 7 gives 1355, "Group 8". The
        // parameter buttons below need the kIdcGroupParam table instead.
        controls.emplace_back(ControlKind::CheckBox, kIdcGroupFirst + static_cast<int>(g),
                              "Group " + std::to_string(g + 1), g == 0 ? plat::kGroupStart : plat::kStyleNone,
                              kGroupSelection);
    }
    // A second loop, so that the eight check boxes come first and the buttons follow as a group of
    // their own, rather than alternating with them.
    for (std::size_t g = 0; g < kMuxGroups; ++g) {
        controls.emplace_back(ControlKind::PushButton, kIdcGroupParam[g], "Group " + std::to_string(g + 1) + " Param",
                              g == 0 ? plat::kGroupStart : plat::kStyleNone);
    }
    controls.emplace_back(ControlKind::CheckBox, kIdcGroupParamFlag, "Group Param", plat::kGroupStart);
    AddPrompt(controls, true);
    AddBaseName(controls);
    controls.emplace_back(ControlKind::PushButton, kIdcMplRead, "&Read", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, kIdcMplSave, "&Save");
    AddImmediateSet(controls, "Immediate Group Set", "Group:");
    controls.emplace_back(ControlKind::PushButton, kIdcRunMultiplexer, "Run Multiplexer", plat::kGroupStart);
    AddClosingButtons(controls);
    return controls;
}

// Lays out one group box per electrode from the matching row of kIdcElectrode. For j = 1 that is
// box 1411, "Electrode 2", with edit 522, list 510 and the boxes 521 and 1199.
std::vector<ControlTemplate> MpZeParControls()
{
    std::vector<ControlTemplate> controls;
    for (std::size_t j = 0; j < kMuxGroups; ++j) {
        const int box = kElectrodeGroupFirst + static_cast<int>(j);
        const ElectrodeControls& ids = kIdcElectrode[j];
        controls.emplace_back(ControlKind::GroupBox, box, "Electrode " + std::to_string(j + 1));
        controls.emplace_back(ControlKind::Edit, ids.potential, "Potential (V) ...........", plat::kGroupStart, box);
        controls.emplace_back(ControlKind::ComboDropList, ids.sensitivity, "Sensitivity (A/V) .....",
                              plat::kStyleNone, box);
        controls.emplace_back(ControlKind::CheckBox, ids.on, "On", plat::kStyleNone, box);
        // Without this test electrode 1 would get a "Scan" box with id 0. It therefore has four
        // controls, its group box included, and the others have five.
        if (ids.scan != 0) {
            controls.emplace_back(ControlKind::CheckBox, ids.scan, "Scan", plat::kStyleNone, box);
        }
    }
    AddClosingButtons(controls);
    return controls;
}

// Built once, in this order, before main runs; the id tables that the builders read are constant
// data and are ready by then.
const plat::DialogTemplate kMrun{kIddMrun, "Repetitive Runs", MrunControls(true)};
const plat::DialogTemplate kMrunZo{kIddMrunZo, "Repetitive Runs", MrunControls(false)};
const plat::DialogTemplate kMrunPrm2 = CountUpPrompt(kIddMrunPrm2, "Run Prompt", "&Ready");
const plat::DialogTemplate kMrunPrm3 = CountUpPrompt(kIddMrunPrm3, "Run External Trigger Waiting", "&Resume");
const plat::DialogTemplate kMplexer{kIddMplexer, "Multiplexer", MplexerControls()};
const plat::DialogTemplate kMplxrZe{kIddMplxrZe, "Multiplexer", MplxrZeControls()};
const plat::DialogTemplate kMpZePar{kIddMpZePar, "Experimental Parameters for Multiplexer", MpZeParControls()};

}  // namespace

// Returns the shared constant itself, not a copy, so the reference stays valid until the program
// ends. The accessors below work the same way.
const plat::DialogTemplate& MrunTemplate()
{
    return kMrun;
}

const plat::DialogTemplate& MrunZoTemplate()
{
    return kMrunZo;
}

const plat::DialogTemplate& MrunPrm2Template()
{
    return kMrunPrm2;
}

const plat::DialogTemplate& MrunPrm3Template()
{
    return kMrunPrm3;
}

const plat::DialogTemplate& MplexerTemplate()
{
    return kMplexer;
}

const plat::DialogTemplate& MplxrZeTemplate()
{
    return kMplxrZe;
}

const plat::DialogTemplate& MpZeParTemplate()
{
    return kMpZePar;
}

/*
 * Builds the Run Status dialogs from one description per dialog. Each public function fills a
 * RunStatusLayout, directly or through KiaLayout, KibLayout or KuLayout, and Build turns it into
 * controls in a fixed order: options, series groups, abort groups, buttons. Flags, an empty label
 * or a zero id decide what is left out, so a new variation usually needs a new layout and no new
 * control code. Each template is built on the first call of its function and then kept in a local
 * static.
 */
#include "res/OtherRunStatusTemplates.h"

#include <string>
#include <vector>

#include "res/ElectrodeBlockControls.h"
#include "res/RunStatusTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Group boxes (ids only tie their controls to them).
constexpr int kQuietDisplayGroup = 2311;
constexpr int kHighResAdcGroup = 2312;
constexpr int kTriggerGroup = 2313;
constexpr int kCurrentBiasGroup = 2314;
constexpr int kE2ControlGroup = 2315;

// What a series' dialog has; everything else is the Run Status dialog's.
struct RunStatusLayout {
    int id = 0;
    std::string caption{};
    // The defaults describe the common case: three-state smoothing and both abort extras on,
    // everything else off. A layout names only what departs from this, so changing a default
    // changes each dialog that does not set that member.
    bool smoothingThreeState = true;
    // Acts in two places: Options adds the Knock box and SeriesGroups adds the stir line level
    // group.
    bool stirLineAndKnock = false;
    bool checkConnection = false;
    bool irComp = false;
    bool smdeDrops = false;
    std::string e2OffLabel{};  // empty: no such box
    // Holds the id of the "Graphical" button instead of a flag, because KiaLayout and KibLayout
    // give that button different ids while "No" and "Numerical" keep theirs.
    int quietDisplayGraphical = 0;  // 0: no quiet-time display group
    bool quietTimeAbort = true;
    bool changeAbort = true;
    bool highResAdc = false;
    bool triggerAndBias = false;
    bool e2Control = false;
    bool channels = false;
};

// Takes the second list by value so that its elements can be moved out: a temporary is not copied,
// and a named list passed in stays intact.
void Add(std::vector<ControlTemplate>& controls, std::vector<ControlTemplate> more)
{
    for (ControlTemplate& control : more) {
        controls.push_back(std::move(control));
    }
}

std::vector<ControlTemplate> Options(const RunStatusLayout& layout)
{
    // Only the kind of the control changes; id and label are the same, so code reading this box
    // must be ready for two or three states.
    const ControlKind smoothing = layout.smoothingThreeState ? ControlKind::ThreeStateCheckBox : ControlKind::CheckBox;
    std::vector<ControlTemplate> controls{
        {ControlKind::CheckBox, kIdcOcpAsInitE, "Use Open Circuit E as Init E"},
        {smoothing, kIdcSmoothAfterRun, "S&mooth After Run"},
        {ControlKind::ThreeStateCheckBox, kIdcPurgeBetweenRuns, "Purge Bet&ween Runs"},
        {ControlKind::ThreeStateCheckBox, kIdcStirBetweenRuns, "Stir &Between Runs"},
    };
    if (layout.stirLineAndKnock) {
        controls.emplace_back(ControlKind::ThreeStateCheckBox, kIdcKnock, "Knock");
    }
    controls.emplace_back(ControlKind::ThreeStateCheckBox, kIdcExternalTrigger, "External Trigger Run");
    if (layout.checkConnection) {
        controls.emplace_back(ControlKind::CheckBox, kIdcCheckConnection, "Chec&k Connection Before Run");
    }
    if (layout.irComp) {
        controls.emplace_back(ControlKind::ThreeStateCheckBox, kIdcIrCompNextRun, "&iR Comp for Next Run");
    }
    // The label doubles as the switch because its wording differs between dialogs; an empty string
    // means no box.
    if (!layout.e2OffLabel.empty()) {
        controls.emplace_back(ControlKind::CheckBox, kIdcE2OffDuringQuietTime, layout.e2OffLabel);
    }
    if (layout.smdeDrops) {
        controls.emplace_back(ControlKind::Edit, kIdcSmdeDrops, "SMDE &Drops Before Run ....", plat::kGroupStart);
    }
    return controls;
}

// Returns the group box followed by its buttons, each tied to the box by id. Only the first button
// carries kGroupStart, which marks where the run of radio buttons begins; a control added after
// the run should start a group of its own, as the edit fields below do.
std::vector<ControlTemplate> RadioGroup(int groupBox, const std::string& title,
                                        const std::vector<std::pair<int, std::string>>& buttons)
{
    std::vector<ControlTemplate> controls{{ControlKind::GroupBox, groupBox, title, plat::kGroupStart}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        controls.emplace_back(ControlKind::RadioButton, buttons[i].first, buttons[i].second,
                              i == 0 ? plat::kGroupStart : plat::kStyleNone, groupBox);
    }
    return controls;
}

// Modes 201 and 202 have no edit field, while 203 to 206 each have one for their level. With both
// extras on, the result is 16 controls: a box, six modes, four fields, then the quiet time box,
// its three buttons and its field. RunStaWaTemplate turns both off and gets 9.
std::vector<ControlTemplate> AbortGroups(const RunStatusLayout& layout)
{
    std::vector<std::pair<int, std::string>> modes{
        {201, "No"}, {202, "Current Overflow"}, {203, "Current (A) >"}, {204, "Current (A) <"}, {205, "Charge (C) >"}};
    if (layout.changeAbort) {
        modes.emplace_back(206, "10s Change <");
    }
    std::vector<ControlTemplate> controls = RadioGroup(kIdcAbortGroup, "Abort Experiment at Level", modes);
    controls.emplace_back(ControlKind::Edit, kIdcAbortCurrentAbove, "Current above (A)", plat::kGroupStart,
                          kIdcAbortGroup);
    controls.emplace_back(ControlKind::Edit, kIdcAbortCurrentBelow, "Current below (A)", plat::kStyleNone,
                          kIdcAbortGroup);
    controls.emplace_back(ControlKind::Edit, kIdcAbortChargeAbove, "Charge above (C)", plat::kStyleNone,
                          kIdcAbortGroup);
    // Uses the same flag as mode 206 above, so the button and its level field appear or vanish
    // together.
    if (layout.changeAbort) {
        controls.emplace_back(ControlKind::Edit, kIdcAbortChangeLevel, "10s change below", plat::kStyleNone,
                              kIdcAbortGroup);
    }
    // A separate set with its own box and ids 208 to 210, so its choice is independent of the
    // abort mode for the run.
    if (layout.quietTimeAbort) {
        Add(controls, RadioGroup(kIdcQuietAbortGroup, "Abort Quiet Time",
                                 {{208, "No"}, {209, "Current (A) >"}, {210, "Current (A) <"}}));
        controls.emplace_back(ControlKind::Edit, kIdcQuietAbortLevel, "Current level (A)", plat::kGroupStart,
                              kIdcQuietAbortGroup);
    }
    return controls;
}

// Returns an empty list when no series extra is set, as for RunStaKuTemplate; Build then goes
// straight from the options to the abort groups.
std::vector<ControlTemplate> SeriesGroups(const RunStatusLayout& layout)
{
    std::vector<ControlTemplate> controls;
    if (layout.stirLineAndKnock) {
        Add(controls, RadioGroup(kIdcStirLevelGroup, "Control Level of Stir Line",
                                 {{kIdcStirActiveHigh, "Active &High"}, {kIdcStirActiveLow, "Active &Low"}}));
    }
    if (layout.quietDisplayGraphical != 0) {
        Add(controls, RadioGroup(kQuietDisplayGroup, "Current Display during Quiet Time",
                                 {{kIdcQuietDisplayNo, "No"},
                                  {kIdcQuietDisplayNumerical, "Numerical"},
                                  {layout.quietDisplayGraphical, "Graphical"}}));
    }
    if (layout.highResAdc) {
        Add(controls, RadioGroup(kHighResAdcGroup, "High Res ADC Usage",
                                 {{kIdcHighResAdcDisable, "Disable"}, {kIdcHighResAdcEnable, "Enable"}}));
    }
    if (layout.triggerAndBias) {
        Add(controls, RadioGroup(kTriggerGroup, "Trigger Before or After Quiet Time",
                                 {{kIdcTriggerBeforeQuietTime, "Before"}, {kIdcTriggerAfterQuietTime, "After"}}));
        Add(controls, RadioGroup(kCurrentBiasGroup, "Current Bias",
                                 {{kIdcCurrentBiasNo, "No"},
                                  {1106, "Before Run"},
                                  {1107, "After Quiet Time"},
                                  {1108, "Manual (A):"}}));
        // Has no label of its own; it directly follows the "Manual (A):" button, the mode that
        // takes a value.
        controls.emplace_back(ControlKind::Edit, kIdcBiasCurrent, "", plat::kGroupStart, kCurrentBiasGroup);
    }
    // Built by hand because RadioGroup makes only radio buttons, and this box holds a check box
    // and an edit field.
    if (layout.e2Control) {
        controls.emplace_back(ControlKind::GroupBox, kE2ControlGroup, "E2 on/off Control (if Applicable)",
                              plat::kGroupStart);
        controls.emplace_back(ControlKind::CheckBox, kIdcRunStatusE2On, "E2 On", plat::kGroupStart, kE2ControlGroup);
        controls.emplace_back(ControlKind::Edit, kIdcRunStatusE2Potential, "E2 (V):", plat::kStyleNone,
                              kE2ControlGroup);
    }
    if (layout.channels) {
        Add(controls, ChannelGroupControls());
    }
    return controls;
}

// The order of the Add calls is the order of the controls in the template. For RunStaKuTemplate
// that gives 6 options, no series groups, 16 abort controls and 4 buttons, 26 in all.
plat::DialogTemplate Build(const RunStatusLayout& layout)
{
    std::vector<ControlTemplate> controls = Options(layout);
    Add(controls, SeriesGroups(layout));
    Add(controls, AbortGroups(layout));
    Add(controls, {
                      {ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
                      {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
                      {ControlKind::PushButton, kIdcRunNow, "&Run"},
                      {ControlKind::PushButton, plat::kIdHelp, "&Help"},
                  });
    return plat::DialogTemplate(layout.id, layout.caption, std::move(controls));
}

// Starting point for RunStaKiaTemplate, RunStaKoTemplate and KibLayout, so an edit here reaches
// all the dialogs derived from it. Members not named keep their defaults.
RunStatusLayout KiaLayout(int id)
{
    return {.id = id, .caption = "Run Status", .checkConnection = true, .irComp = true, .smdeDrops = true,
            .quietDisplayGraphical = kIdcQuietDisplayGraphical};
}

// KiaLayout with the E2 box added and the other id for "Graphical"; the ZaB and ZaC dialogs build
// on it.
RunStatusLayout KibLayout(int id)
{
    RunStatusLayout layout = KiaLayout(id);
    layout.e2OffLabel = "E2 Off During Quiet Time (if applicable)";
    layout.quietDisplayGraphical = kIdcQuietDisplayGraphicalB;
    return layout;
}

// The smallest of the shared layouts: the defaults plus the SMDE drops field, with no connection
// check, iR compensation or quiet time display.
RunStatusLayout KuLayout(int id, std::string caption)
{
    return {.id = id, .caption = std::move(caption), .smdeDrops = true};
}

}  // namespace

// The only dialog here with a two-state smoothing box, the stir line controls and the channel
// group, and the only one without SMDE drops or quiet time abort.
const plat::DialogTemplate& RunStaWaTemplate()
{
    static const plat::DialogTemplate dialog = Build({.id = kIddRunStaWa,
                                                      .caption = "Run Status",
                                                      .smoothingThreeState = false,
                                                      .stirLineAndKnock = true,
                                                      .quietTimeAbort = false,
                                                      .changeAbort = false,
                                                      .channels = true});
    return dialog;
}

const plat::DialogTemplate& RunStaKiaTemplate()
{
    static const plat::DialogTemplate dialog = Build(KiaLayout(kIddRunStaKia));
    return dialog;
}

const plat::DialogTemplate& RunStaKibTemplate()
{
    static const plat::DialogTemplate dialog = Build(KibLayout(kIddRunStaKib));
    return dialog;
}

const plat::DialogTemplate& RunStaKoTemplate()
{
    // The lambda lets a local copy of the shared layout be adjusted before the static is
    // initialised; it runs once, on the first call. Here it removes the iR compensation box that
    // KiaLayout switches on.
    static const plat::DialogTemplate dialog = [] {
        RunStatusLayout layout = KiaLayout(kIddRunStaKo);
        layout.irComp = false;
        return Build(layout);
    }();
    return dialog;
}

const plat::DialogTemplate& RunStaKuTemplate()
{
    static const plat::DialogTemplate dialog = Build(KuLayout(kIddRunStaKu, "Run Status"));
    return dialog;
}

const plat::DialogTemplate& RunStaZaTemplate()
{
    static const plat::DialogTemplate dialog = [] {
        RunStatusLayout layout = KuLayout(kIddRunStaZa, "RunStatus");
        layout.e2OffLabel = "E2 Off During Quiet Time";
        return Build(layout);
    }();
    return dialog;
}

// KuLayout plus the high resolution ADC group, which no other dialog here has.
const plat::DialogTemplate& RunStaZaATemplate()
{
    static const plat::DialogTemplate dialog = [] {
        RunStatusLayout layout = KuLayout(kIddRunStaZaA, "Run Status");
        layout.highResAdc = true;
        return Build(layout);
    }();
    return dialog;
}

const plat::DialogTemplate& RunStaZaBTemplate()
{
    static const plat::DialogTemplate dialog = [] {
        RunStatusLayout layout = KibLayout(kIddRunStaZaB);
        layout.triggerAndBias = true;
        return Build(layout);
    }();
    return dialog;
}

// The ZaB dialog with the E2 on/off group added. It also keeps the "E2 Off During Quiet Time" box
// from KibLayout, so it has two separate E2 settings.
const plat::DialogTemplate& RunStaZaCTemplate()
{
    static const plat::DialogTemplate dialog = [] {
        RunStatusLayout layout = KibLayout(kIddRunStaZaC);
        layout.triggerAndBias = true;
        layout.e2Control = true;
        return Build(layout);
    }();
    return dialog;
}

// Shows one dialog of the program by class name in the real window, for developers and for the
// screenshots CI keeps: builds the dialog as its opener does, applies member=value settings, runs
// it modally and prints every member after OK, or "cancelled". Built only with the tests.
//
//   izlab_open_dialog [--list] [--serial-port=DEVICE] [--press=ok|cancel [--screenshot=FILE]]
//                     [--click=ID ...] [--choose=ID:INDEX ...] ClassName [member=value ...]
//
// The clicks and choices are the scripted user's, made in the given order before the screenshot.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DocGlobals.h"
#include "link/LinkGlobals.h"
#include "platform/SerialPort.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtUserInput.h"
#include "tests/support/DialogRegistry.h"

namespace {

// Exit status for bad arguments, an unknown class, a serial port that will not open and a refused
// setting.
constexpr int kUsage = 2;
constexpr std::chrono::seconds kPatience{60};

// A click on a control, or a choice of an entry of a combo box (index 0 or more).
struct UserAction {
    int controlId;
    int index;  // -1: a click
};

// Filled by ParseArguments. Clicks and choices share one list so that their order on the command
// line survives.
struct Options {
    bool list = false;
    std::vector<UserAction> actions;
    std::string serialPort;
    std::string press;  // "ok", "cancel" or empty: the user ends the dialog
    std::filesystem::path screenshot;
    std::string className;
    std::vector<std::pair<std::string, std::string>> settings;
};

std::optional<std::string> ValueOf(std::string_view argument, std::string_view option)
{
    // An argument shorter than the option simply compares unequal, because substr stops at the
    // end. The option includes its "=", so "--press=ok" yields "ok" and "--press=" yields an empty
    // string, not nullopt.
    if (argument.substr(0, option.size()) != option) {
        return std::nullopt;
    }
    return std::string(argument.substr(option.size()));
}

std::optional<int> NumberIn(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "12x"
    // parses as 12 but is refused here. Empty text and numbers too large for int come back as
    // errors. "-1" is accepted.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// "ID" for a click, "ID:INDEX" for a choice.
std::optional<UserAction> ActionOf(std::string_view text, bool choice)
{
    const std::size_t colon = text.find(':');
    // The colon must be present for a choice and absent for a click. "321:2" as a choice gives
    // control 321, index 2.
    if (choice != (colon != std::string_view::npos)) {
        return std::nullopt;
    }
    const std::optional<int> id = NumberIn(text.substr(0, colon));
    const std::optional<int> index = choice ? NumberIn(text.substr(colon + 1)) : std::optional<int>(-1);
    // A negative index is refused for a choice because -1 marks a click; otherwise "321:-1" would
    // turn into one.
    if (!id || !index || (choice && *index < 0)) {
        return std::nullopt;
    }
    return UserAction{*id, *index};
}

std::optional<Options> ParseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    for (const std::string& argument : arguments) {
        if (argument == "--list") {
            options.list = true;
        } else if (const auto port = ValueOf(argument, "--serial-port=")) {
            options.serialPort = *port;
        } else if (const auto press = ValueOf(argument, "--press=")) {
            if (*press != "ok" && *press != "cancel") {
                return std::nullopt;
            }
            options.press = *press;
        } else if (const auto shot = ValueOf(argument, "--screenshot=")) {
            options.screenshot = *shot;
        } else if (const auto click = ValueOf(argument, "--click=")) {
            const std::optional<UserAction> action = ActionOf(*click, false);
            if (!action) {
                return std::nullopt;
            }
            options.actions.push_back(*action);
        } else if (const auto choice = ValueOf(argument, "--choose=")) {
            const std::optional<UserAction> action = ActionOf(*choice, true);
            if (!action) {
                return std::nullopt;
            }
            options.actions.push_back(*action);
        } else if (options.className.empty()) {
            // The first argument not matched above is the class name; later ones must be settings.
            // These split at the first "=", so a value may itself contain that sign.
            options.className = argument;
        } else if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            options.settings.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
        } else {
            return std::nullopt;
        }
    }
    if (!options.list && options.className.empty()) {
        return std::nullopt;
    }
    return options;
}

// The window system shows a new window black until its first paint reaches the screen.
bool Painted(const plat::RgbImage& picture)
{
    const std::vector<plat::Rgb>& pixels = picture.Pixels();
    // True once some pixel differs from the first. A picture with no pixels gives false, so the
    // script keeps waiting.
    return std::any_of(pixels.begin(), pixels.end(), [&](const plat::Rgb& pixel) { return !(pixel == pixels.front()); });
}

// The scripted user: waits for the dialog, clicks and chooses as asked, photographs it, then
// presses its button.
void ScriptPress(const plat::QtDialogBackend& dialogs, int dialogId, const Options& options)
{
    const plat::QtUserInput user(dialogs);
    const std::filesystem::path shot = options.screenshot;
    const int button = options.press == "ok" ? plat::kIdOk : plat::kIdCancel;
    // A step has a name, a condition to wait for and an action, and either of the last two may be
    // left empty. The lambdas capture by value because the steps run after this function has
    // returned, while the dialog is open.
    std::vector<plat::QtUserInput::Step> steps{
        {"see the dialog",
         [user, dialogId] { return user.TopDialogId() == dialogId && Painted(user.TopDialogPicture()); },
         {}},
    };
    for (const UserAction& action : options.actions) {
        steps.push_back({"use control " + std::to_string(action.controlId), {}, [user, action] {
                             return action.index < 0 ? user.Click(action.controlId)
                                                     : user.Choose(action.controlId, action.index);
                         }});
    }
    steps.push_back(
        {"photograph it", {}, [user, shot] { return shot.empty() || plat::SavePngFile(user.TopDialogPicture(), shot); }});
    // Comes last, since pressing the button ends the dialog and nothing would be left to
    // photograph.
    steps.push_back({"press its button", {}, [user, button] { return user.Click(button); }});
    plat::QtUserInput::RunSteps(
        std::move(steps),
        kPatience,
        [](const std::optional<std::string>& failure) {
            if (failure) {
                std::fprintf(stderr, "could not %s\n", failure->c_str());
            }
        });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "usage: izlab_open_dialog [--list] [--serial-port=DEVICE] "
                             "[--press=ok|cancel [--screenshot=FILE]] [--click=ID ...] [--choose=ID:INDEX ...] "
                             "ClassName [member=value ...]\n");
        return kUsage;
    }
    // Handled before the Qt application is created, so listing the names needs no window system.
    if (options->list) {
        for (const DialogClass& dialogClass : AllDialogClasses()) {
            std::printf("%s\n", dialogClass.name.c_str());
        }
        return 0;
    }
    const DialogClass* dialogClass = FindDialogClass(options->className);
    if (dialogClass == nullptr) {
        std::fprintf(stderr, "no dialog class %s (--list names them)\n", options->className.c_str());
        return kUsage;
    }
    plat::QtApplication application(argc, argv);
    application.InstallBackends();
    if (!options->serialPort.empty() &&
        RealComPort().OpenPath(options->serialPort, g_comFast == 1 ? 115200 : 19200) != plat::SerialOpenStatus::Ok) {
        std::fprintf(stderr, "cannot open %s\n", options->serialPort.c_str());
        return kUsage;
    }
    const std::unique_ptr<RegisteredDialog> dialog = dialogClass->make();
    // Settings go in before the dialog is shown, in the order given, and the first one refused
    // ends the run.
    for (const auto& [member, value] : options->settings) {
        if (!dialog->Set(member, value)) {
            std::fprintf(stderr, "%s has no member %s taking %s\n", options->className.c_str(), member.c_str(),
                         value.c_str());
            return kUsage;
        }
    }
    if (!options->screenshot.empty()) {
        std::filesystem::create_directories(options->screenshot.parent_path());
    }
    if (!options->press.empty()) {
        // Must be set up before DoModal, which does not return until the dialog has ended.
        ScriptPress(application.Dialogs(), dialog->Dialog().Id(), *options);
    }
    // Cancelling also exits with 0, so a caller has to tell it from OK by the printed text.
    if (dialog->Dialog().DoModal() == plat::kIdCancel) {
        std::printf("cancelled\n");
        return 0;
    }
    for (const auto& [member, value] : dialog->Members()) {
        std::printf("%s=%s\n", member.c_str(), value.c_str());
    }
    return 0;
}

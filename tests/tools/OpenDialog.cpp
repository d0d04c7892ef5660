// Shows one dialog of the program by class name in the real window, for developers and for the
// screenshots CI keeps: builds the dialog as its opener does, applies member=value settings, runs
// it modally and prints every member after OK, or "cancelled". Built only with the tests.
//
//   izlab_open_dialog [--list] [--serial-port=DEVICE] [--press=ok|cancel [--screenshot=FILE]]
//                     [user action ...] [--refused-at=ID] ClassName [member=value ...]
//
// User actions, done in their order after the dialog shows and before its button is pressed:
// --type=ID:TEXT, --click=ID, --expect-text=ID:TEXT (the field must show TEXT) and --shot=FILE (a
// picture of the dialog at that moment). With --refused-at=ID, OK must be refused: the prompt's
// text is printed with whether ID has the focus with its whole text selected, then Cancel.

#include <algorithm>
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

constexpr int kUsage = 2;
constexpr std::chrono::seconds kPatience{60};

struct UserAction {
    enum class Kind { Type, Click, ExpectText, Shot } kind;
    int controlId = 0;
    std::string text;  // typed or expected text, or the picture's file
};

struct Options {
    bool list = false;
    std::string serialPort;
    std::string press;  // "ok", "cancel" or empty: the user ends the dialog
    std::filesystem::path screenshot;
    std::vector<UserAction> actions;
    int refusedAt = 0;
    std::string className;
    std::vector<std::pair<std::string, std::string>> settings;
};

std::optional<std::string> ValueOf(std::string_view argument, std::string_view option)
{
    if (argument.substr(0, option.size()) != option) {
        return std::nullopt;
    }
    return std::string(argument.substr(option.size()));
}

// "ID" or "ID:TEXT" after an action's option.
std::optional<UserAction> ActionOf(UserAction::Kind kind, const std::string& value, bool withText)
{
    const std::size_t colon = value.find(':');
    if (withText != (colon != std::string::npos)) {
        return std::nullopt;
    }
    const std::string id = value.substr(0, colon);
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return UserAction{kind, std::stoi(id), withText ? value.substr(colon + 1) : std::string()};
}

std::optional<UserAction> ParseAction(std::string_view argument)
{
    using Kind = UserAction::Kind;
    if (const auto value = ValueOf(argument, "--type=")) {
        return ActionOf(Kind::Type, *value, true);
    }
    if (const auto value = ValueOf(argument, "--click=")) {
        return ActionOf(Kind::Click, *value, false);
    }
    if (const auto value = ValueOf(argument, "--expect-text=")) {
        return ActionOf(Kind::ExpectText, *value, true);
    }
    if (const auto value = ValueOf(argument, "--shot=")) {
        return UserAction{Kind::Shot, 0, *value};
    }
    return std::nullopt;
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
        } else if (argument.rfind("--type=", 0) == 0 || argument.rfind("--click=", 0) == 0 ||
                   argument.rfind("--expect-text=", 0) == 0 || argument.rfind("--shot=", 0) == 0) {
            const std::optional<UserAction> action = ParseAction(argument);
            if (!action) {
                return std::nullopt;
            }
            options.actions.push_back(*action);
        } else if (const auto refused = ValueOf(argument, "--refused-at=")) {
            const std::optional<UserAction> at = ActionOf(UserAction::Kind::Click, *refused, false);
            if (!at) {
                return std::nullopt;
            }
            options.refusedAt = at->controlId;
        } else if (options.className.empty()) {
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
    return std::any_of(pixels.begin(), pixels.end(), [&](const plat::Rgb& pixel) { return !(pixel == pixels.front()); });
}

plat::QtUserInput::Step ActionStep(const plat::QtUserInput& user, const UserAction& action)
{
    switch (action.kind) {
    case UserAction::Kind::Type:
        return {"type into " + std::to_string(action.controlId), {},
                [user, action] { return user.Type(action.controlId, action.text); }};
    case UserAction::Kind::Click:
        return {"click " + std::to_string(action.controlId), {},
                [user, action] { return user.Click(action.controlId); }};
    case UserAction::Kind::ExpectText:
        return {"see " + action.text + " in " + std::to_string(action.controlId), {},
                [user, action] { return user.ShownText(action.controlId) == action.text; }};
    case UserAction::Kind::Shot:
        break;
    }
    const std::filesystem::path file = action.text;
    return {"photograph the dialog", {}, [user, file] { return plat::SavePngFile(user.TopDialogPicture(), file); }};
}

// After a refused OK: the prompt is read and answered, then where the focus went is told.
void AppendRefusalSteps(std::vector<plat::QtUserInput::Step>& steps, const plat::QtUserInput& user, int controlId)
{
    auto prompt = std::make_shared<std::string>();
    steps.push_back({"see the refusal", [] { return plat::QtUserInput::MessageBoxText().has_value(); },
                     [prompt] {
                         *prompt = *plat::QtUserInput::MessageBoxText();
                         return plat::QtUserInput::AnswerMessageBox();
                     }});
    steps.push_back({"see the dialog again", [] { return !plat::QtUserInput::MessageBoxText().has_value(); },
                     [user, controlId, prompt] {
                         std::printf("refused: %s Focus on %d%s\n", prompt->c_str(), controlId,
                                     user.HasFocusWithWholeTextSelected(controlId) ? ", its text selected"
                                                                                   : " lost");
                         std::fflush(stdout);
                         return user.Click(plat::kIdCancel);
                     }});
}

// The scripted user: waits for the dialog, photographs it, does the user actions, then presses its
// button.
void ScriptPress(const plat::QtDialogBackend& dialogs, int dialogId, const Options& options)
{
    const plat::QtUserInput user(dialogs);
    const std::filesystem::path shot = options.screenshot;
    const int button = options.press == "ok" ? plat::kIdOk : plat::kIdCancel;
    std::vector<plat::QtUserInput::Step> steps{
        {"see the dialog",
         [user, dialogId] { return user.TopDialogId() == dialogId && Painted(user.TopDialogPicture()); },
         [user, shot] { return shot.empty() || plat::SavePngFile(user.TopDialogPicture(), shot); }},
    };
    for (const UserAction& action : options.actions) {
        steps.push_back(ActionStep(user, action));
    }
    steps.push_back({"press its button", {}, [user, button] { return user.Click(button); }});
    if (options.refusedAt != 0) {
        AppendRefusalSteps(steps, user, options.refusedAt);
    }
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
                             "[--press=ok|cancel [--screenshot=FILE]] [--type=ID:TEXT] [--click=ID] "
                             "[--expect-text=ID:TEXT] [--shot=FILE] [--refused-at=ID] ClassName [member=value ...]\n");
        return kUsage;
    }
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
        ScriptPress(application.Dialogs(), dialog->Dialog().Id(), *options);
    }
    if (dialog->Dialog().DoModal() == plat::kIdCancel) {
        std::printf("cancelled\n");
        return 0;
    }
    for (const auto& [member, value] : dialog->Members()) {
        std::printf("%s=%s\n", member.c_str(), value.c_str());
    }
    return 0;
}

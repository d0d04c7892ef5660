// Shows one dialog of the program by class name in the real window, for developers and for the
// screenshots CI keeps: builds the dialog as its opener does, applies member=value settings, runs
// it modally and prints every member after OK, or "cancelled". Built only with the tests.
//
//   izlab_open_dialog [--list] [--serial-port=DEVICE] [--press=ok|cancel [--screenshot=FILE]]
//                     [--steps=STEPS] ClassName [member=value ...]
//
// --steps gives what the user does instead of pressing one button (tests/tools/OpenerSteps.h).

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
#include "tests/tools/OpenerSteps.h"

namespace {

constexpr int kUsage = 2;
constexpr std::chrono::seconds kPatience{60};

struct Options {
    bool list = false;
    std::string serialPort;
    std::string press;  // "ok", "cancel" or empty: the user ends the dialog
    std::filesystem::path screenshot;
    std::string steps;  // empty: the press alone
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
        } else if (const auto steps = ValueOf(argument, "--steps=")) {
            options.steps = *steps;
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

// The scripted user: waits for the dialog, photographs it, then presses its button or takes the
// given steps.
void ScriptPress(const plat::QtDialogBackend& dialogs, int dialogId, const Options& options,
                 std::vector<plat::QtUserInput::Step> steps)
{
    const plat::QtUserInput user(dialogs);
    const std::filesystem::path shot = options.screenshot;
    const int button = options.press == "ok" ? plat::kIdOk : plat::kIdCancel;
    if (steps.empty()) {
        steps.push_back({"press its button", {}, [user, button] { return user.Click(button); }});
    }
    steps.insert(steps.begin(),
                 {"see the dialog",
                  [user, dialogId] { return user.TopDialogId() == dialogId && Painted(user.TopDialogPicture()); },
                  [user, shot] { return shot.empty() || plat::SavePngFile(user.TopDialogPicture(), shot); }});
    plat::QtUserInput::RunSteps(
        std::move(steps), kPatience,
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
                             "[--press=ok|cancel [--screenshot=FILE]] [--steps=STEPS] ClassName [member=value ...]\n");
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
    std::vector<plat::QtUserInput::Step> steps;
    if (!options->steps.empty()) {
        const auto parsed = opener_steps::Parse(options->steps, plat::QtUserInput(application.Dialogs()));
        if (!parsed) {
            std::fprintf(stderr, "cannot read the steps %s\n", options->steps.c_str());
            return kUsage;
        }
        steps = *parsed;
    }
    if (!options->press.empty() || !steps.empty()) {
        ScriptPress(application.Dialogs(), dialog->Dialog().Id(), *options, std::move(steps));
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

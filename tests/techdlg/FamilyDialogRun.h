#pragma once

// Runs a registered dialog class as its opener does, with member settings and a scripted user,
// and collects its result, prompts and members.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"

namespace family_check {

using Settings = std::vector<std::pair<std::string, std::string>>;

struct Outcome {
    int result;
    std::vector<std::string> prompts;
    std::unique_ptr<RegisteredDialog> dialog;

    std::string Member(std::string_view name) const
    {
        for (const auto& [member, value] : dialog->Members()) {
            if (member == name) {
                return value;
            }
        }
        ADD_FAILURE() << "no member " << name;
        return {};
    }
};

// Builds the class as its opener does, writes the settings, runs the script; every prompt is
// answered with OK.
inline Outcome OpenAndRun(std::string_view className, const Settings& settings, plat::HeadlessDialogScript script, int prompts = 0)
{
    const DialogClass* registered = FindDialogClass(className);
    EXPECT_NE(registered, nullptr) << className;
    Outcome outcome{0, {}, registered->make()};
    // Settings shared by a family name members that some of its classes lack: those are skipped.
    std::vector<std::string> names;
    for (const auto& [member, value] : outcome.dialog->Members()) {
        names.push_back(member);
    }
    for (const auto& [member, value] : settings) {
        if (std::find(names.begin(), names.end(), member.substr(0, member.find('['))) != names.end()) {
            EXPECT_TRUE(outcome.dialog->Set(member, value)) << className << " " << member;
        }
    }
    for (int prompt = 0; prompt < prompts; ++prompt) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
    }
    const std::size_t before = TestUi().Messages().size();
    TestDialogs().Script(outcome.dialog->Dialog().Id(), script);
    outcome.result = outcome.dialog->Dialog().DoModal();
    for (std::size_t i = before; i < TestUi().Messages().size(); ++i) {
        outcome.prompts.push_back(TestUi().Messages()[i].text);
    }
    return outcome;
}

inline Settings With(Settings settings, const Settings& more)
{
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

// Types one value and presses OK: accepted, or refused with the prompt, focus and selection.
inline void ExpectTyped(std::string_view className, const Settings& settings, int id, const std::string& text,
                 const std::string& refusal)
{
    plat::HeadlessDialogScript script;
    script.SetText(id, text).PressOk();
    if (!refusal.empty()) {
        script.ExpectFocus(id).ExpectWholeTextSelected(id).PressCancel();
    }
    const Outcome outcome = OpenAndRun(className, settings, script, refusal.empty() ? 0 : 1);
    EXPECT_EQ(outcome.result, refusal.empty() ? plat::kIdOk : plat::kIdCancel) << className << " " << id << " " << text;
    EXPECT_EQ(outcome.prompts, refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{refusal})
        << className << " " << id << " " << text;
}

}  // namespace family_check

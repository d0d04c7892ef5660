#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtUserInput.h"

// What the dialog opener's user does after seeing the dialog, given as one argument of steps
// separated by "|":
//   click:ID         a click on a button, check box or radio button
//   type:ID:TEXT     the field's text replaced by TEXT, typed key by key
//   ok, cancel       a click on OK or Cancel
//   prompt:TEXT      waits for the message box saying TEXT and answers it (printed as "prompt: TEXT")
//   focus:ID         waits until the field has the focus with its whole text selected
//   expect:ID:TEXT   waits until the field shows TEXT
//   choose:ID:INDEX  the entry INDEX of a list chosen
//   shot:FILE        a picture of the dialog as it is now, saved as FILE (PNG)
// A step that cannot be done ends the session as the opener's other failures do.
namespace opener_steps {

inline std::optional<int> ControlId(std::string_view text)
{
    int id = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || id > 100000) {
            return std::nullopt;
        }
        id = id * 10 + (c - '0');
    }
    return text.empty() ? std::nullopt : std::optional<int>(id);
}

// The user's steps, or nothing when a step is not one of the above.
inline std::optional<std::vector<plat::QtUserInput::Step>> Parse(std::string_view steps, const plat::QtUserInput& user)
{
    std::vector<plat::QtUserInput::Step> parsed;
    while (!steps.empty()) {
        const std::size_t end = steps.find('|');
        const std::string step(steps.substr(0, end));
        steps = end == std::string_view::npos ? std::string_view() : steps.substr(end + 1);
        const std::size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        const std::string argument = colon == std::string::npos ? "" : step.substr(colon + 1);
        if ((verb == "ok" || verb == "cancel") && colon == std::string::npos) {
            const int button = verb == "ok" ? plat::kIdOk : plat::kIdCancel;
            parsed.push_back({step, {}, [user, button] { return user.Click(button); }});
        } else if (verb == "shot" && !argument.empty()) {
            parsed.push_back({step, {}, [user, argument] { return plat::SavePngFile(user.TopDialogPicture(), argument); }});
        } else if (verb == "prompt" && !argument.empty()) {
            parsed.push_back({step, [argument] { return plat::QtUserInput::MessageBoxText() == argument; },
                              [argument] {
                                  std::printf("prompt: %s\n", argument.c_str());
                                  return plat::QtUserInput::AnswerMessageBox();
                              }});
        } else if (const std::optional<int> id = ControlId(argument); (verb == "click" || verb == "focus") && id) {
            if (verb == "click") {
                parsed.push_back({step, {}, [user, id = *id] { return user.Click(id); }});
            } else {
                parsed.push_back({step, [user, id = *id] { return user.HasFocusWithWholeTextSelected(id); }, {}});
            }
        } else if (const std::size_t second = argument.find(':');
                   (verb == "type" || verb == "expect" || verb == "choose") && second != std::string::npos) {
            const std::optional<int> field = ControlId(std::string_view(argument).substr(0, second));
            if (!field) {
                return std::nullopt;
            }
            const std::string text = argument.substr(second + 1);
            if (verb == "type") {
                parsed.push_back({step, {}, [user, id = *field, text] { return user.Type(id, text); }});
            } else if (verb == "choose") {
                const std::optional<int> index = ControlId(text);
                if (!index) {
                    return std::nullopt;
                }
                parsed.push_back({step, {}, [user, id = *field, index = *index] { return user.Choose(id, index); }});
            } else {
                parsed.push_back({step, [user, id = *field, text] { return user.ShownText(id) == text; }, {}});
            }
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

}  // namespace opener_steps

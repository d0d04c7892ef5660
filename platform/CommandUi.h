#pragma once

#include <optional>
#include <string>

#include "platform/CommandTable.h"

namespace plat {

// What an update handler decides about one command's menu item or button. Only what a handler
// sets changes: an unset check mark stays as the item shows it, and of several Enable calls the
// last counts.
class CommandUi {
public:
    explicit CommandUi(CommandId command);

    CommandId Command() const;

    void Enable(bool enabled = true);
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int state);
    void SetRadio(bool on = true);
    void SetText(std::string text);

    std::optional<bool> Enabled() const;
    std::optional<int> Check() const;
    std::optional<bool> Radio() const;
    std::optional<std::string> Text() const;

private:
    CommandId m_command;
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    std::optional<bool> m_radio;
    std::optional<std::string> m_text;
};

}  // namespace plat

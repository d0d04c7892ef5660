/*
 * Keeps what an update handler decides about one command: each setter fills its own optional and
 * the matching getter hands it back, still empty if the setter was not called, so undecided
 * differs from an explicit false or 0.
 */
#include "platform/CommandUi.h"

#include <utility>

namespace plat {

CommandUi::CommandUi(CommandId command) : m_command(command) {}

CommandId CommandUi::Command() const
{
    return m_command;
}

void CommandUi::Enable(bool enabled)
{
    m_enabled = enabled;
}

void CommandUi::SetCheck(int state)
{
    m_check = state;
}

void CommandUi::SetRadio(bool on)
{
    m_radio = on;
}

void CommandUi::SetText(std::string text)
{
    m_text = std::move(text);
}

std::optional<bool> CommandUi::Enabled() const
{
    return m_enabled;
}

std::optional<int> CommandUi::Check() const
{
    return m_check;
}

std::optional<bool> CommandUi::Radio() const
{
    return m_radio;
}

std::optional<std::string> CommandUi::Text() const
{
    return m_text;
}

}  // namespace plat

/*
 * Builds a control's live state from its template entry, sorts control kinds by what they can do,
 * and measures UTF-8 text in code points. The kind tests overlap: a drop-down combo is both
 * editable and a list.
 */
#include "platform/DialogControl.h"

namespace plat {

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

// Members not set here keep their defaults, so a control starts with empty text and no selection.
DialogControl::DialogControl(const ControlTemplate& source)
    : kind(source.kind),
      id(source.id),
      style(source.style),
      groupBox(source.groupBox),
      label(source.label),
      enabled((source.style & kDisabled) == 0),
      visible((source.style & kHidden) == 0)
{
    for (const std::string& entry : source.items) {
        items.push_back(ListItem{entry});
    }
}

bool DialogControl::IsEditable() const
{
    return kind == ControlKind::Edit || kind == ControlKind::ComboDropDown;
}

bool DialogControl::IsList() const
{
    return IsCombo() || kind == ControlKind::ListBox;
}

bool DialogControl::IsCombo() const
{
    return kind == ControlKind::ComboDropDown || kind == ControlKind::ComboDropList;
}

bool DialogControl::IsCheckable() const
{
    return kind == ControlKind::CheckBox || kind == ControlKind::ThreeStateCheckBox ||
           kind == ControlKind::RadioButton;
}

bool DialogControl::IsPushButton() const
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultButton;
}

bool DialogControl::TakesFocus() const
{
    return kind != ControlKind::Label && kind != ControlKind::GroupBox && kind != ControlKind::ProgressBar;
}

bool DialogControl::IsLive(TreeItem item) const
{
    // Handles count from 1, so handle 3 reads slot 2. The first two tests must come first, as they
    // keep the index in bounds; kTreeRoot is never live.
    return item > 0 && static_cast<std::size_t>(item) <= treeNodes.size() && !treeNodes[item - 1].removed;
}

int CharacterCount(std::string_view utf8)
{
    int count = 0;
    for (char c : utf8) {
        if (!IsContinuationByte(c)) {
            ++count;
        }
    }
    return count;
}

// Cuts only where a new character starts, so a multi-byte one is never split: "aéb" with count 2
// gives the three bytes of "aé". Shorter text comes back whole.
std::string FirstCharacters(std::string_view utf8, int count)
{
    int seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!IsContinuationByte(utf8[i])) {
            if (seen == count) {
                return std::string(utf8.substr(0, i));
            }
            ++seen;
        }
    }
    return std::string(utf8);
}

}  // namespace plat

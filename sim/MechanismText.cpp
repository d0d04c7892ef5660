#include "sim/MechanismText.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace {

constexpr std::size_t kSlotLength = 8;

}  // namespace

std::u16string SlotText(std::span<const char16_t> slots, int slot)
{
    const std::size_t start = static_cast<std::size_t>(slot) * kSlotLength;
    if (slot < 0 || start + kSlotLength > slots.size()) {
        return {};
    }
    const auto begin = slots.begin() + static_cast<std::ptrdiff_t>(start);
    return std::u16string(begin, std::find(begin, begin + kSlotLength, u'\0'));
}

std::string SpacedReaction(const std::u16string& form)
{
    std::u16string spaced;
    for (const char16_t c : form) {
        spaced.push_back(c);
        spaced.push_back(u' ');
    }
    return plat::Utf16ToUtf8(spaced);
}

bool HasElectron(const std::u16string& form)
{
    return form.find_first_of(u"eE") != std::u16string::npos;
}

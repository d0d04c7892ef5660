#pragma once

#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "techdlg/TechniqueDescriptor.h"

// A dialog that serves two techniques names the one its opener chose: when the opener sets the
// flag to exactly 1, the dialog opens under the other caption instead of its template's.
template <class M>
class CaptionChoice final : public TechniqueBlock<M> {
public:
    CaptionChoice(int M::*flag, std::string_view caption) : m_flag(flag), m_caption(caption) {}

    void Open(plat::Dialog& dialog, M& members) const override
    {
        if (members.*m_flag == 1) {
            dialog.SetCaption(m_caption);
        }
    }
    bool Command(plat::Dialog&, M&, int, plat::Notification) const override { return false; }
    std::vector<int> NamedControlIds() const override { return {}; }

private:
    int M::*m_flag;
    std::string_view m_caption;
};

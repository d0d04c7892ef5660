/*
 * Binds a dialog class, its record of members and a list of named fields into a DialogClass. Entry
 * keeps only function pointers, so no dialog exists until make() runs, and each call then builds a
 * fresh one with its own field list. Set and Members work through that list and reach the values
 * by viewing the dialog as its record M, so a member left out of the list can be neither set nor
 * shown.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "techdlg/TechniqueDialog.h"
#include "tests/support/DialogRegistry.h"
#include "tests/support/MemberText.h"

// Building blocks of the dialog registry, shared by the files that register one family each.
namespace dialog_registry {

// A dialog of class D whose members (of record M, a base of D or D itself) are named by `fields`.
template <class D, class M>
class Registered : public RegisteredDialog {
public:
    // m_dialog is declared before m_fields, so the dialog already exists, with its constructor's
    // values, when prepare adjusts it; a null prepare leaves those values alone.
    Registered(std::vector<MemberField<M>> fields, void (*prepare)(D&)) : m_fields(std::move(fields))
    {
        if (prepare != nullptr) {
            prepare(m_dialog);
        }
    }

    plat::Dialog& Dialog() override { return m_dialog; }

    bool Set(std::string_view member, std::string_view value) override
    {
        std::size_t index = 0;
        bool element = false;
        // For "m_electrodeOn[2]" the bracket is at 13 and the size is 16, so one character, "2",
        // is read as the index and the name is cut to "m_electrodeOn". An empty name has no
        // bracket, so back() is not reached.
        if (const std::size_t open = member.find('['); open != std::string_view::npos && member.back() == ']') {
            const std::optional<int> read = member_text::ReadScalar<int>(member.substr(open + 1, member.size() - open - 2));
            if (!read || *read < 0) {
                return false;
            }
            index = static_cast<std::size_t>(*read);
            element = true;
            member = member.substr(0, open);
        }
        const auto field = std::find_if(m_fields.begin(), m_fields.end(),
                                        [member](const MemberField<M>& f) { return f.name == member; });
        if (field == m_fields.end()) {
            return false;
        }
        M& members = m_dialog;
        return element ? field->readElement(members, index, value) : field->read(members, value);
    }

    std::vector<std::pair<std::string, std::string>> Members() override
    {
        std::vector<std::pair<std::string, std::string>> shown;
        M& members = m_dialog;
        for (const MemberField<M>& field : m_fields) {
            shown.emplace_back(std::string(field.name), field.show(members));
        }
        return shown;
    }

private:
    D m_dialog;
    std::vector<MemberField<M>> m_fields;
};

// The technique flag is true only when D derives from TechniqueDialog of this same M.
template <class D, class M>
DialogClass Entry(std::string name, std::vector<MemberField<M>> (*fields)(), void (*prepare)(D&) = nullptr)
{
    return {std::move(name), std::is_base_of_v<TechniqueDialog<M>, D>,
            [fields, prepare] { return std::make_unique<Registered<D, M>>(fields(), prepare); }};
}

// Names a member of record M for the registry.
#define IZ_MEMBER(name) MemberField<M>::template Of<&M::name>(#name)

template <class M>
std::vector<MemberField<M>> Electrode2CheckList()
{
    return {IZ_MEMBER(m_e2On), IZ_MEMBER(m_e2Scan), IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_sens2Index)};
}

template <class M>
std::vector<MemberField<M>> Electrode2ModeList()
{
    return {IZ_MEMBER(m_e2Potential), IZ_MEMBER(m_differentialE), IZ_MEMBER(m_sens2Index), IZ_MEMBER(m_e2Mode),
            IZ_MEMBER(m_e2On),        IZ_MEMBER(m_e2Scan),        IZ_MEMBER(m_e2OffsetScan)};
}

// Takes both lists as template arguments so that the result is itself a plain function, usable as
// the List of Class.
template <class M, std::vector<MemberField<M>> (*First)(), std::vector<MemberField<M>> (*Second)()>
std::vector<MemberField<M>> Joined()
{
    return First() + Second();
}

template <class D, class M, std::vector<MemberField<M>> (*List)()>
DialogClass Class(std::string name)
{
    return Entry<D, M>(std::move(name), List);
}

}  // namespace dialog_registry

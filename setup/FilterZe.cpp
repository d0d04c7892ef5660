/*
 * Picks one of two cutoffs. While the automatic box is set, the timing rule makes the choice, when
 * the dialog opens and when the box is switched on; otherwise the radio buttons do.
 */
#include "setup/FilterZe.h"

#include "platform/DataExchange.h"
#include "res/ControlDialogTemplates.h"

CFilterZe::CFilterZe() : plat::Dialog(FilterZeTemplate())
{
}

std::int32_t CFilterZe::RuleChoice() const
{
    // Both limits lie just off 0.1 V/s and 0.01 s, so those settings still count as slow when held
    // as floats.
    const bool slowSweep = (m_technique == 0 || m_technique == 1) && m_scanRate <= 0.10001f;
    const bool slowSampling = m_technique == 11 && m_sampleInterval >= 0.009999f;
    return slowSweep || slowSampling ? k16Hz : k1600Hz;
}

bool CFilterZe::OnInitDialog()
{
    if (m_automatic != 0) {
        m_choice = RuleChoice();
    }
    return plat::Dialog::OnInitDialog();
}

void CFilterZe::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Check(kIdcFilterAutomatic, m_automatic);
    exchange.Radio(kIdcFilter1600Hz, m_choice);
}

void CFilterZe::ShowChoice()
{
    CheckRadioButton(kIdcFilter1600Hz, kIdcFilter16Hz, kIdcFilter1600Hz + m_choice);
}

bool CFilterZe::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kIdcFilterAutomatic:
        m_automatic = m_automatic != 0 ? 0 : 1;
        if (m_automatic != 0) {
            m_choice = RuleChoice();
            ShowChoice();
        }
        return true;
    case kIdcFilter1600Hz:
    case kIdcFilter16Hz:
        // In automatic mode a click leaves m_choice alone and ShowChoice puts the mark back on the
        // rule's cutoff.
        if (m_automatic == 0) {
            m_choice = id - kIdcFilter1600Hz;
        }
        ShowChoice();
        return true;
    default: return false;
    }
}

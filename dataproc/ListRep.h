#pragma once

#include <string>

#include "platform/Dialog.h"

// The "Analytical Report" viewer: a report's text, read-only, with one OK button.
class CListRep : public plat::Dialog {
public:
    explicit CListRep(std::string reportText);

    std::string m_reportText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
};

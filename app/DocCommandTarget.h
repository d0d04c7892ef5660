#pragma once

#include "platform/CommandTarget.h"

class CIzDoc;

// The document as the command router sees it: its command handlers and its update rules. A
// rule may disable a command or set its check mark; it enables a command only when a handler
// serves it here, so that a command nobody serves yet shows disabled. Commands that the frame
// or the application serve (Close, Exit, New Window) still get the document's disabling.
class DocCommandTarget : public plat::CommandTarget {
public:
    explicit DocCommandTarget(CIzDoc& document);

    CIzDoc& Document() const { return m_document; }

    bool OnCommand(plat::CommandId command) override;
    bool OnUpdate(plat::CommandId command, plat::CommandUi& ui) override;
    bool HandlesCommand(plat::CommandId command) const override;

private:
    CIzDoc& m_document;
};

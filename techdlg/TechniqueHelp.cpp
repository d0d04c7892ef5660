/*
 * Shows the help topic numbered 0x20000 plus the dialog's id.
 */
#include "techdlg/TechniqueHelp.h"

#include "app/HelpTopic.h"

void ShowTechniqueDialogHelp(int dialogId)
{
    ShowHelpTopic(kTechniqueHelpBase + dialogId);
}

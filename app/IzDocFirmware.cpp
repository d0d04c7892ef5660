#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "link/Downld.h"

void CIzDoc::OnFileUpdateInstrumentProgram()
{
    if (RefusedWhileInstrumentHeld()) {
        return;
    }
    CDownld dialog;
    dialog.m_fileName = g_firmwarePath;
    dialog.m_arrowCursor = m_cursors[0];
    dialog.m_waitCursor = m_cursors[1];
    dialog.m_modelNumber = m_modelNumber;
    dialog.DoModal();
    // Kept whichever button closed the dialog.
    g_firmwarePath = dialog.m_fileName;
}

// Control > Open Circuit Potential and Control > Cell.
#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/CellCmd.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "setup/CellDialogs.h"
#include "setup/OpenCirE.h"

namespace {

// Moves the cell options between the document, the settings and the Cell Control dialog.
class CellOptionsCopy {
public:
    CellOptionsCopy(CIzDoc& document, CCellZa& dialog, bool intoDialog)
        : m_document(document), m_dialog(dialog), m_intoDialog(intoDialog)
    {
    }

    // One list serves both directions, so an option added here is both shown and stored. The first
    // six live in globals, the rest in the document.
    void All()
    {
        Move(g_stirLineLevel, m_dialog.m_stirLineLevel);
        Move(g_stirBetweenRuns, m_dialog.m_stirBetweenRuns);
        Move(g_purgeBetweenRuns, m_dialog.m_purgeBetweenRuns);
        Move(g_stirPurgeTogether, m_dialog.m_stirPurgeTogether);
        Move(g_cellOnBetweenRuns, m_dialog.m_cellOnBetweenRuns);
        Move(g_returnToInitE, m_dialog.m_returnToInitE);
        Move(m_document.m_stirTime, m_dialog.m_stirTime);
        Move(m_document.m_purgeTime, m_dialog.m_purgeTime);
        Move(m_document.m_cellOnTime, m_dialog.m_cellOnTime);
        Move(m_document.m_cellOnE1, m_dialog.m_e1);
        Move(m_document.m_dropCount, m_dialog.m_dropCount);
        Move(m_document.m_dropInterval, m_dialog.m_dropInterval);
        Move(m_document.m_smdeDrops, m_dialog.m_smdeDrops);
        Move(m_document.m_internalDummyCell, m_dialog.m_internalDummyCell);
    }

private:
    // Both arguments must have the same type, so a pair whose types differ fails to compile
    // instead of being converted silently.
    template <class T>
    void Move(T& document, T& dialog)
    {
        if (m_intoDialog) {
            dialog = document;
        } else {
            document = dialog;
        }
    }

    CIzDoc& m_document;
    CCellZa& m_dialog;
    bool m_intoDialog;
};

}  // namespace

// Measures first and opens the dialog only with a value to show. The measurement runs inside this
// call, hence the wait cursor around it.
void CIzDoc::OnControlOpenCircuitPotential()
{
    // The instrument is asked about last, when no run is going on and the commands are not locked.
    if (m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld()) {
        return;
    }
    COpenCirE dialog;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    CRunEngine engine;
    engine.m_modelNumber = m_modelNumber;
    const float potential = engine.MeasureOpenCircuitPotential();
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    // The engine's link word is read after the measurement. Zero means the instrument was not
    // reached, so the returned potential is dropped and the dialog stays closed.
    if (engine.m_word.I(RunSlot::kLinkOk) == 0) {
        // A port that could not be opened said so in its own box.
        if (!CComPort::ConfiguredPortUnopened()) {
            plat::Ui().Beep(plat::BeepKind::Default);
            ErrorMessage(12);
        }
        return;
    }
    dialog.m_value = potential;
    dialog.DoModal();
}

void CIzDoc::OnControlCell()
{
    if (m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld()) {
        return;
    }
    CCellZa dialog;
    dialog.m_modelNumber = m_modelNumber;
    dialog.m_technique = m_params.technique;
    CellOptionsCopy(*this, dialog, true).All();
    // The dialog works on copies, so leaving it without OK changes neither the options nor the
    // instrument.
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    CellOptionsCopy(*this, dialog, false).All();
    // With the two tied together, one being on switches on both: stir 1 and purge 0 become 1 and
    // 1, while 0 and 0 stay off. This has to come before the commands and the settings file, which
    // use the resulting flags.
    if (g_stirPurgeTogether != 0 && (g_stirBetweenRuns != 0 || g_purgeBetweenRuns != 0)) {
        g_stirBetweenRuns = 1;
        g_purgeBetweenRuns = 1;
    }
    // The model number and the stir line level must be in place before the first command. Off is
    // issued as well as On, so clearing an option also takes effect at the cell.
    CCellCmd command;
    command.m_modelNumber = m_modelNumber;
    command.m_stirLineLevel = g_stirLineLevel;
    g_stirBetweenRuns != 0 ? command.StirOn() : command.StirOff();
    g_purgeBetweenRuns != 0 ? command.PurgeOn() : command.PurgeOff();
    WriteSettingsFile(0);
}

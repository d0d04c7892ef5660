#pragma once

#include <span>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogField.h"
#include "plot/GraphOptionLists.h"
#include "plot/GraphOptionValues.h"

class GraphOptionDialog;

// What one Graph Options class is, as data: its template, the exchange of its own controls (after
// the controls every class shares), how it fills its lists, and which member its "D&ata:" list
// edits.
struct GraphOptionDescriptor {
    const plat::DialogTemplate& (*dialogTemplate)();
    std::span<const plat::DialogField<GraphOptionValues>> fields;
    void (GraphOptionDialog::*fillLists)();
    std::int32_t GraphOptionValues::*dataChoice;  // nullptr: the class has no "D&ata:" list handler
    bool scanningProbe;                           // COptionSECM: no reference or cursor controls
    bool yFreezeDuringRun = true;                 // COptionZe has no "Y Freeze during Run"
};

// The one engine behind every Graph Options dialog: a modal dialog over the descriptor of its
// class, holding the values. The opener writes the values, runs DoModal and reads them back after
// OK.
class GraphOptionDialog : public plat::Dialog, public GraphOptionValues {
public:
    explicit GraphOptionDialog(const GraphOptionDescriptor& descriptor);

    // COptionCC: the "D&ata:" list edits dataSelection instead of graphData.
    void EditDataSelection() { m_dataChoice = &GraphOptionValues::dataSelection; }
    // COptCV2: the linear-sweep list.
    void SetLinearSweep(bool linearSweep) { m_linearSweep = linearSweep; }

    // List fillers of the classes (descriptor entries).
    void FillOptionCCLists();
    void FillOptCV2List();
    void FillOptionACLists();
    void FillOptTafelList();
    void FillOptionSECMLists();
    void FillOptionZeList();
    void FillNoList();

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void Fill(int listId, ListEntries entries);
    // COptionCC of techniques 15 and 43 with auxiliary or second-channel data shows kinds 10 and
    // 11 at list indices 6 and 7.
    bool ShowsKinds10And11AtSixAndSeven() const;
    int ListIndexOfKind(int kind) const;
    int KindOfListIndex(int index) const;

    const GraphOptionDescriptor& m_descriptor;
    std::int32_t GraphOptionValues::*m_dataChoice;
    bool m_linearSweep = false;
};

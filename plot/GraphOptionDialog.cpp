/*
 * Runs a Graph Options dialog from a descriptor and keeps the edited values in its
 * GraphOptionValues base. OnInitDialog calls the descriptor's filler, which adds the list entries
 * and selects the stored choice, and sets the radio pair; OnCommand writes later choices straight
 * into the members. DoDataExchange moves the controls named in the field tables. The first data
 * list is in none of the tables here, so its value travels through m_dataChoice, which
 * EditDataSelection must redirect before the dialog opens to affect what is first shown.
 */
#include "plot/GraphOptionDialog.h"

#include "res/GraphOptionsTemplates.h"

namespace {

using V = GraphOptionValues;
using Field = plat::DialogField<V>;

// The controls every class shares, in exchange order.
const Field kCommonFields[] = {
    Field::Check<&V::screenHeader>(kIdcScreenHeader),
    Field::Check<&V::screenAxis>(kIdcScreenAxis),
    Field::Check<&V::screenBaseline>(kIdcScreenBaseline),
    Field::Check<&V::screenParameters>(kIdcScreenParameters),
    Field::Check<&V::screenResults>(kIdcScreenResults),
    Field::Check<&V::printerHeader>(kIdcPrinterHeader),
    Field::Check<&V::printerAxis>(kIdcPrinterAxis),
    Field::Check<&V::printerBaseline>(kIdcPrinterBaseline),
    Field::Check<&V::printerParameters>(kIdcPrinterParameters),
    Field::Check<&V::printerResults>(kIdcPrinterResults),
    Field::Check<&V::xGrid>(kIdcXGrid),
    Field::Check<&V::yGrid>(kIdcYGrid),
    Field::Check<&V::xInvert>(kIdcXInvert),
    Field::Check<&V::yInvert>(kIdcYInvert),
    Field::Check<&V::xFreeze>(kIdcXFreeze),
    Field::Real<&V::xMin>(kIdcXMin),
    Field::Real<&V::xMax>(kIdcXMax),
    Field::Check<&V::yFreeze>(kIdcYFreeze),
    Field::Real<&V::yMin>(kIdcYMin),
    Field::Real<&V::yMax>(kIdcYMax),
    Field::Check<&V::xTitleOn>(kIdcXTitleOn),
    Field::Text<&V::xTitle>(kIdcXTitle, 60),
    Field::Text<&V::xUnit>(kIdcXUnit, 10),
    Field::Check<&V::yTitleOn>(kIdcYTitleOn),
    Field::Text<&V::yTitle>(kIdcYTitle, 60),
    Field::Text<&V::yUnit>(kIdcYUnit, 10),
    Field::Real<&V::xScale>(kIdcXScale, 0.1, 1),
    Field::Real<&V::yScale>(kIdcYScale, 0.1, 1),
    Field::Text<&V::header>(kIdcHeader, 120),
    Field::Text<&V::note>(kIdcNote, 256),
    Field::Real<&V::electrodeArea>(kIdcElectrodeArea),
    Field::Check<&V::currentDensity>(kIdcCurrentDensity),
};

// Every class but COptionSECM; the cursor lock is set by its buttons.
const Field kReferenceFields[] = {
    Field::Check<&V::eVsReference>(kIdcEVsReference),
    Field::Text<&V::refElectrode>(kIdcRefElectrode, 32),
};

// Every class but COptionSECM and COptionZe.
const Field kRunFreezeFields[] = {
    Field::Check<&V::yFreezeDuringRun>(kIdcYFreezeDuringRun),
};

}  // namespace

// The descriptor is kept by reference and must outlive the dialog. m_dataChoice is a copy, so
// redirecting it in one dialog leaves the shared descriptor alone.
GraphOptionDialog::GraphOptionDialog(const GraphOptionDescriptor& descriptor)
    : plat::Dialog(descriptor.dialogTemplate()), m_descriptor(descriptor), m_dataChoice(descriptor.dataChoice)
{
}

void GraphOptionDialog::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<V>(exchange, *this, kCommonFields);
    // Fields are exchanged only for controls the template has, so the scanning-probe dialog skips
    // both tables; its own fields still follow below.
    if (!m_descriptor.scanningProbe) {
        plat::ExchangeFields<V>(exchange, *this, kReferenceFields);
        if (m_descriptor.yFreezeDuringRun) {
            plat::ExchangeFields<V>(exchange, *this, kRunFreezeFields);
        }
    }
    plat::ExchangeFields<V>(exchange, *this, m_descriptor.fields);
}

bool GraphOptionDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    (this->*m_descriptor.fillLists)();
    if (m_descriptor.scanningProbe) {
        // The two pairs count in opposite directions: secmZData 0 checks the first button, whereas
        // cursorLock 0 checks the second.
        CheckRadioButton(kIdcSecmCurrent, kIdcSecmDistance, secmZData == 0 ? kIdcSecmCurrent : kIdcSecmDistance);
    } else {
        CheckRadioButton(kIdcCursorLock, kIdcCursorFree, cursorLock != 0 ? kIdcCursorLock : kIdcCursorFree);
    }
    return true;
}

bool GraphOptionDialog::OnCommand(int id, plat::Notification notification)
{
    if (notification == plat::Notification::Clicked && (id == kIdcCursorLock || id == kIdcCursorFree)) {
        // The scanning-probe dialog has its "Z Data" pair on these ids.
        std::int32_t& member = m_descriptor.scanningProbe ? secmZData : cursorLock;
        const bool first = id == kIdcCursorLock;
        // A click on the first button stores 0 in secmZData but 1 in cursorLock, matching the way
        // OnInitDialog reads them.
        member = m_descriptor.scanningProbe ? (first ? 0 : 1) : (first ? 1 : 0);
        return true;
    }
    if (notification != plat::Notification::SelectionChanged) {
        return false;
    }
    // Without a data choice the message falls through and is reported as not handled.
    if (id == kIdcDataList && m_dataChoice != nullptr) {
        this->*m_dataChoice = KindOfListIndex(Selection(kIdcDataList));
        return true;
    }
    // For the other classes this list is covered by their field tables, so no store is needed
    // here.
    if (m_descriptor.scanningProbe && id == kIdcDataList2) {
        secmData = Selection(kIdcDataList2);
        return true;
    }
    if (m_descriptor.scanningProbe && id == kIdcView3dAxes) {
        view3dAxes = Selection(kIdcView3dAxes);
        return true;
    }
    return false;
}

void GraphOptionDialog::Fill(int listId, ListEntries entries)
{
    for (const std::string_view entry : entries) {
        AddItem(listId, entry);
    }
}

bool GraphOptionDialog::ShowsKinds10And11AtSixAndSeven() const
{
    // The class is recognised by its filler, so a new descriptor using FillOptionCCLists would get
    // this mapping too. The same condition must govern both conversions below.
    return m_descriptor.fillLists == &GraphOptionDialog::FillOptionCCLists &&
           (technique == 15 || technique == 43) && (auxInput != 0 || dualChannel != 0);
}

int GraphOptionDialog::ListIndexOfKind(int kind) const
{
    if (ShowsKinds10And11AtSixAndSeven() && (kind == 10 || kind == 11)) {
        // Kind 10 selects row 6 and kind 11 row 7; other kinds are their own row.
        return kind - 4;
    }
    return kind;
}

int GraphOptionDialog::KindOfListIndex(int index) const
{
    if (ShowsKinds10And11AtSixAndSeven() && (index == 6 || index == 7)) {
        // Undoes ListIndexOfKind: picking row 7 stores kind 11.
        return index + 4;
    }
    return index;
}

void GraphOptionDialog::FillOptionCCLists()
{
    const OptionCCDataList data = OptionCCData(*this);
    Fill(kIdcDataList, data.entries);
    // Done before the selection is set. A stored 14, "All Segments" of technique 27, becomes 0
    // once that technique shows the three-row current list. The member is changed as well, so the
    // new value stays after OK. This reads m_dataChoice unchecked, so the descriptor must supply
    // one.
    if (data.choiceAbove2BecomesZero && this->*m_dataChoice > 2) {
        this->*m_dataChoice = 0;
    }
    Fill(kIdcDataList2, OptionCCData2(*this));
    SetSelection(kIdcDataList, ListIndexOfKind(this->*m_dataChoice));
    SetSelection(kIdcDataList2, graphData2);
}

void GraphOptionDialog::FillOptCV2List()
{
    // The returned vector lives until the loop ends, and its views point at string literals.
    for (const std::string_view entry : OptCV2Data(*this, m_linearSweep)) {
        AddItem(kIdcDataList, entry);
    }
    SetSelection(kIdcDataList, dataSelection);
}

void GraphOptionDialog::FillOptionACLists()
{
    Fill(kIdcDataList, OptionACData(*this));
    Fill(kIdcDataList2, OptionACData2(*this));
    SetSelection(kIdcDataList, graphData);
    SetSelection(kIdcDataList2, dataSelection);
}

void GraphOptionDialog::FillOptTafelList()
{
    Fill(kIdcDataList, OptTafelData());
    SetSelection(kIdcDataList, graphData);
}

void GraphOptionDialog::FillOptionSECMLists()
{
    // The first list picks the kind of plot, the second the quantity plotted.
    Fill(kIdcDataList, OptionSECMPlot());
    SetSelection(kIdcDataList, graphData);
    Fill(kIdcDataList2, OptionSECMData(*this));
    SetSelection(kIdcDataList2, secmData);
}

void GraphOptionDialog::FillOptionZeList()
{
    Fill(kIdcDataList, OptionZeData(*this));
    SetSelection(kIdcDataList, graphData);
}

// Stands in for a filler where a class has no lists, since the pointer is called unconditionally.
void GraphOptionDialog::FillNoList()
{
}

/*
 * Describes the Graph Options dialogs as constant tables and binds each class to its own. A
 * descriptor names the template, the class's extra fields, the list filler and the member edited
 * by the first data list; the constructors hand it to GraphOptionDialog, which does all the work.
 * Changing a dialog therefore means changing its table here, not its class.
 */
#include "plot/GraphOptionClasses.h"

#include "res/GraphOptionsTemplates.h"

namespace {

using V = GraphOptionValues;
using Field = plat::DialogField<V>;
using D = GraphOptionDialog;

// Serves both COptionCV and COptCV2, so a change here reaches both dialogs.
const Field kSweepFields[] = {
    Field::Integer<&V::segmentFrom>(kIdcSegmentFrom, 1, 9999),
    Field::Integer<&V::segmentTo>(kIdcSegmentTo, 1, 9999),
    Field::Check<&V::applyToOverlay>(kIdcApplyToOverlay),
    Field::Check<&V::cvTimeDisplay>(kIdcCvTimeDisplay),
};

// The same two members as in the sweep table, but with an upper limit of 999 instead of 9999.
const Field kTafelFields[] = {
    Field::Integer<&V::segmentFrom>(kIdcSegmentFrom, 1, 999),
    Field::Integer<&V::segmentTo>(kIdcSegmentTo, 1, 999),
};

// Here dataSelection belongs to the second list, while graphData belongs to the first; in COptCV2
// the first list edits dataSelection.
const Field kACFields[] = {
    Field::Real<&V::phase>(kIdcAcPhase, -360, 360),
    Field::Selection<&V::dataSelection>(kIdcDataList2),
};

const Field kCCFields[] = {
    Field::Selection<&V::graphData2>(kIdcDataList2),
    Field::Radio<&V::impedance3dPlot>(kIdcNyquist),
    Field::Check<&V::projectionsOnly>(kIdcProjectionsOnly),
};

// secmData and secmZData have no row here: GraphOptionDialog::OnCommand stores them when the user
// changes the controls.
const Field kSECMFields[] = {
    Field::Check<&V::zInvert>(kIdcZInvert),
    Field::Check<&V::zFreeze>(kIdcZFreeze),
    Field::Real<&V::zMin>(kIdcZMin),
    Field::Real<&V::zMax>(kIdcZMax),
    Field::Real<&V::overlayDelay>(kIdcOverlayDelay, 0, 100000),
    Field::Check<&V::view3dColor>(kIdcView3dColor),
    Field::Check<&V::view3dGridlines>(kIdcView3dGridlines),
    Field::Check<&V::view3dYScale>(kIdcView3dYScale),
    Field::Check<&V::view3dTriangulate>(kIdcView3dTriangulate),
    Field::Check<&V::view3dSmoothing>(kIdcView3dSmoothing),
    Field::Check<&V::view3dGlasses>(kIdcView3dGlasses),
    Field::Real<&V::view3dZScale>(kIdcView3dZScale, 0.25, 3),
    Field::Selection<&V::view3dAxes>(kIdcView3dAxes),
};

// Descriptors must live as long as the dialogs, which keep a reference to them; at namespace scope
// they do. graphData is the starting choice, which EditDataSelection can replace.
const GraphOptionDescriptor kOptionCC{OptionCCTemplate, kCCFields, &D::FillOptionCCLists, &V::graphData, false};
const GraphOptionDescriptor kOptionCV{OptionCVTemplate, kSweepFields, &D::FillNoList, nullptr, false};
const GraphOptionDescriptor kOptCV2{OptCV2Template, kSweepFields, &D::FillOptCV2List, &V::dataSelection, false};
// No extra fields and no list, yet the filler is FillNoList and not null, because OnInitDialog
// calls it without a test.
const GraphOptionDescriptor kOptionGE{OptionGETemplate, {}, &D::FillNoList, nullptr, false};
const GraphOptionDescriptor kOptTafel{OptTafelTemplate, kTafelFields, &D::FillOptTafelList, &V::graphData, false};
const GraphOptionDescriptor kOptionAC{OptionACTemplate, kACFields, &D::FillOptionACLists, &V::graphData, false};
// scanningProbe is true, so the default yFreezeDuringRun is never consulted for this class.
const GraphOptionDescriptor kOptionSECM{OptionSECMTemplate, kSECMFields, &D::FillOptionSECMLists, &V::graphData,
                                        true};

}  // namespace

COptionCC::COptionCC() : GraphOptionDialog(kOptionCC) {}
COptionCV::COptionCV() : GraphOptionDialog(kOptionCV) {}
COptCV2::COptCV2() : GraphOptionDialog(kOptCV2) {}
COptionGE::COptionGE() : GraphOptionDialog(kOptionGE) {}
COptTafel::COptTafel() : GraphOptionDialog(kOptTafel) {}
COptionAC::COptionAC() : GraphOptionDialog(kOptionAC) {}
COptionSECM::COptionSECM() : GraphOptionDialog(kOptionSECM) {}

// The text listing of the present data and of data files, and File > Text File Format.
#include <algorithm>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "files/DocFile.h"
#include "files/ListData.h"
#include "files/TextForm.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "view/ViewGlobals.h"

namespace {

// The stored segment range follows the data unless the user chose segments; data without
// segments (a count below 1) still list their one sweep.
void FollowSegmentCount(float segments)
{
    if (g_textSelectedSegments != 0) return;
    g_textFromPoint = 1;
    // A count of 4 gives the range 1 to 4, and a count of 0 gives 1 to 1. The range is written to
    // the settings globals, so it stays after the listing is done.
    g_textToPoint = std::max(plat::SaturateToInt(segments), 1);
}

// From the document's arrays or a data file's.
template <typename Points>
void CopyPoints(CListData& listing, const Points& x, const Points& y)
{
    // Cut to the listing's capacity, so longer arrays lose their tail instead of running past the
    // buffers; x and y are each limited by their own size.
    std::copy_n(x.begin(), std::min(x.size(), listing.Capacity()), listing.m_x.data());
    std::copy_n(y.begin(), std::min(y.size(), listing.Capacity()), listing.m_y.data());
}

// The Text File Format options and the dialog's members that edit them.
struct FormOption {
    // Pairs a pointer to member with its global, so that one loop can load the dialog and another
    // store it.
    int CTextForm::*member;
    std::int32_t* global;
};

// An option missing from this table would neither show its stored value in the dialog nor keep the
// user's choice. m_technique and m_segmentCount are left out because they are handed to the dialog
// and not read back.
const FormOption kFormOptions[] = {
    {&CTextForm::m_memo, &g_textMemo},
    {&CTextForm::m_parameters, &g_textParameters},
    {&CTextForm::m_results, &g_textResults},
    {&CTextForm::m_numericData, &g_textNumericData},
    {&CTextForm::m_separator, &g_textSeparator},
    {&CTextForm::m_sigFigures, &g_textSigFigures},
    {&CTextForm::m_pointInterval, &g_textPointInterval},
    {&CTextForm::m_digiSimFormat, &g_textDigiSimFormat},
    {&CTextForm::m_excel3D, &g_textExcel3D},
    {&CTextForm::m_nanoscopeHeader, &g_textNanoscopeHeader},
    {&CTextForm::m_batteryCP, &g_textBatteryCP},
    {&CTextForm::m_compareLimit, &g_textCompareLimit},
    {&CTextForm::m_impThreeColumn, &g_textImpThreeColumn},
    {&CTextForm::m_segmentSeparator, &g_textSegmentSeparator},
    {&CTextForm::m_selectedSegments, &g_textSelectedSegments},
    {&CTextForm::m_fromPoint, &g_textFromPoint},
    {&CTextForm::m_toPoint, &g_textToPoint},
    {&CTextForm::m_charge, &g_textCharge},
    {&CTextForm::m_chargeReset, &g_textChargeReset},
    {&CTextForm::m_time, &g_textTime},
};

bool ArraysReady(const CListData& listing)
{
    // Must be asked before CopyPoints, which writes into the arrays without a check of its own.
    if (listing.HasArrays()) return true;
    plat::ShowMessage("Error", "Not enough memory for the data listing.", plat::MessageIcon::None,
                      plat::MessageButtons::Ok);
    return false;
}

}  // namespace

// Covers the options that a listing of the present data and one of a file have in common. The
// segment range is not among them: callers set it after FollowSegmentCount.
void CIzDoc::FillListingOptions(CListData& listing)
{
    listing.m_refElectrode = g_refElectrode;
    listing.m_sectMemo = g_textMemo;
    listing.m_sectParameters = g_textParameters;
    listing.m_sectResults = g_textResults;
    listing.m_sectNumericData = g_textNumericData;
    listing.m_nanoscopeHeader = g_textNanoscopeHeader;
    listing.m_digiSimFormat = g_textDigiSimFormat;
    listing.m_excel3D = g_textExcel3D;
    listing.m_impThreeColumn = g_textImpThreeColumn;
    listing.m_charge = g_textCharge;
    listing.m_chargeReset = g_textChargeReset;
    listing.m_time = g_textTime;
    listing.m_batteryCP = g_textBatteryCP;
    listing.m_segmentSeparator = g_textSegmentSeparator;
    listing.m_separator = g_textSeparator;
    listing.m_sigFigures = g_textSigFigures;
    listing.m_pointInterval = g_textPointInterval;
    listing.m_compareLimit = g_textCompareLimit;
    listing.m_eVsRefElectrode = g_graphOptionA;
    listing.m_cathodicPositive = g_cathodicPositive;
    listing.m_reportPotential = g_peakOptions[1];
    listing.m_reportHalfPeak = g_peakOptionD;
    listing.m_reportCurrent = g_peakOptions[2];
    listing.m_reportArea = g_peakOptions[0];
    listing.m_instrumentModel = m_modelNumber;
}

// Mode 0 shows the listing in its dialog and returns 1 however that is closed; mode 1 writes it to
// the path in m_listingExtra and returns whether that worked. Any other mode returns 0 without
// output, as does a listing without arrays.
std::int32_t CIzDoc::ListData(std::int32_t mode)
{
    CListData listing;
    if (!ArraysReady(listing)) return 0;
    listing.m_toDialog = mode == 0 ? 1 : 0;
    if (mode == 1) listing.m_outputPath = m_listingExtra;
    listing.m_text0 = m_paramText[0];
    listing.m_title = m_paramText[1];
    listing.m_header = m_paramText[2];
    listing.m_note = m_paramText[3];
    listing.m_fileTitle = m_titleText;
    FillListingOptions(listing);
    // Has to precede the next two lines, which read the globals it may set.
    FollowSegmentCount(m_dataParams.segments);
    listing.m_fromSegment = g_textFromPoint;
    listing.m_toSegment = g_textToPoint;

    // The data's header, with the scanning-probe geometry and a few listing words of the set-up.
    ExperimentParams& d = listing.m_data;
    // The whole header is copied first, as it would otherwise overwrite the set-up values that
    // follow.
    d = m_dataParams;
    d.dataSetsA = m_params.dataSetsA;
    d.dataSetsB = m_params.dataSetsB;
    d.secmLongMove = m_params.secmLongMove;
    d.secmMode = m_params.secmMode;
    d.setupWordC = m_params.setupWordC;
    d.listingWordsA = m_params.listingWordsA;
    d.listingWordE = m_params.listingWordE;
    d.centerE = m_params.centerE;
    d.scaleFactorA = m_params.scaleFactorA;
    d.scaleFactorB = m_params.scaleFactorB;
    CopyPoints(listing, m_xRaw, m_yRaw);

    if (mode == 0) {
        listing.DoModal();
        return 1;
    }
    if (mode == 1) return listing.WriteTextFile() ? 1 : 0;
    return 0;
}

void CIzDoc::OnViewDataListing()
{
    if (m_running != 0 || g_commandsLocked != 0) return;
    ListData(0);
}

// The counterpart of the filling in ListData, for a file: texts, header and points come from the
// file, the options from the current settings.
void CIzDoc::FillListingFromFile(CListData& listing, const CDocFile& file)
{
    listing.m_text0 = file.m_text[0];
    listing.m_title = file.m_text[1];
    listing.m_header = file.m_text[2];
    listing.m_note = file.m_text[3];
    FillListingOptions(listing);
    FollowSegmentCount(file.m_fields.segments);
    listing.m_fromSegment = g_textFromPoint;
    listing.m_toSegment = g_textToPoint;

    // The file's header, with the instrument and the peak settings of the current set-up.
    ExperimentParams& d = listing.m_data;
    d = file.m_fields;
    d.runResultA = m_params.runResultA;
    d.runResultB = m_params.runResultB;
    d.plotKind = m_params.plotKind;
    d.peakShape = m_params.peakShape;
    d.peakDataForm = m_params.peakDataForm;
    d.peakWidth = m_params.peakWidth;
    d.peakParamB = m_params.peakParamB;
    d.peakParamC = m_params.peakParamC;
    // Cleared after the copy, so what the file's header holds in these four fields does not reach
    // the listing.
    d.autoSens = 0;
    d.currentDensity = 0;
    d.impBias = 0;
    d.depositionCharge = 0.0f;
    CopyPoints(listing, file.m_xData, file.m_yData);
}

// Writes straight to a text file, with no dialog; returns 1 once written and 0 when the arrays are
// missing or the writing fails.
std::int32_t CIzDoc::WriteFileListing(CDocFile& file, const std::string& outputPath)
{
    CListData listing;
    if (!ArraysReady(listing)) return 0;
    FillListingFromFile(listing, file);
    listing.m_toDialog = 0;
    listing.m_outputPath = outputPath;
    // The "File: " line of a converted file names the text file itself.
    listing.m_fileTitle = outputPath;
    return listing.WriteTextFile() ? 1 : 0;
}

std::int32_t CIzDoc::WriteTextCopy(CDocFile& file, const std::string& path)
{
    return WriteFileListing(file, path);
}

void CIzDoc::OnFileTextFileFormat()
{
    if (m_running != 0 || g_commandsLocked != 0) return;
    CTextForm form;
    for (const FormOption& option : kFormOptions) form.*option.member = *option.global;
    form.m_technique = m_params.technique;
    form.m_segmentCount = m_params.segments;
    // Anything but OK leaves here before the globals are written, so a cancelled dialog changes no
    // setting.
    if (form.DoModal() != plat::kIdOk) return;
    for (const FormOption& option : kFormOptions) *option.global = form.*option.member;
    // Every point of a battery test must be a row: the cycle detector looks at neighbours.
    if (g_textBatteryCP != 0 && g_textPointInterval > 1) {
        // An interval of 5, for example, becomes 1, and message 41 is raised. This comes before
        // the settings file is written, so the corrected value is the one saved.
        g_textPointInterval = 1;
        ErrorMessage(41);
    }
    // Every document built later reads the settings file: the choices go there at once.
    WriteSettingsFile(0);
}

#include "plot/FileDisplayRange.h"

#include <array>
#include <cstring>
#include <vector>

#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "files/DocFileLayout.h"
#include "plot/DisplayPreparer.h"
#include "plot/PlotDataContext.h"

namespace {

DataArray CopyOf(const DataArray& from)
{
    DataArray copy(from.size());
    CopyAcross(from, copy);
    return copy;
}

}  // namespace

FileDisplayRange FileDisplayRange::Of(CDocFile& file)
{
    // The take-over: the stored fields become the header, the header the set-up, the file's arrays
    // the raw and the display arrays.
    ExperimentParams stored = file.m_fields;
    ExperimentParams header{};
    ExperimentParams setup{};
    DocFileLayout::CopyStoredFields(stored, header);
    DocFileLayout::CopySetupOnlyFields(stored, setup);
    CopyHeaderFieldsToSetup(header, setup);
    DataArray xDisp = CopyOf(file.m_xData);
    DataArray yDisp = CopyOf(file.m_yData);
    DataArray auxDisp = CopyOf(file.m_zData);
    std::vector<std::int32_t> pointTags;
    if (stored.technique == TechId::CPWA) {
        pointTags.resize(file.m_wData.size());
        if (!pointTags.empty()) std::memcpy(pointTags.data(), file.m_wData.data(), pointTags.size() * sizeof(float));
    }
    std::int32_t displayMode = 0;
    std::int32_t graphData2 = 0;
    std::array<std::int32_t, 13> segmentIndex{};
    std::array<float, 10> peakPlotValues{};
    // Only the range is wanted: a message the preparation would show is File Open's to show when
    // it takes the file over, so this trial run stays silent.
    PlotDataContext context{setup,       header,      file.m_xData, file.m_yData, file.m_zData,
                            xDisp,       yDisp,       auxDisp,      displayMode,  graphData2,
                            segmentIndex, peakPlotValues, [](std::int32_t) {}};
    context.pointTags = &pointTags;
    CDisplayPreparer(context).Prepare();
    return {header.displayFrom, header.displayTo};
}

// Loads read into the arrays an earlier load left behind, and leave them exactly as a load into
// fresh arrays does: the file's values and zeros everywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "files/LoadScratch.h"
#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Large enough for the arrays to be mapped memory, whose written pages the system reports.
constexpr std::int32_t kCapacity = 1 << 16;

struct Scan {
    std::int32_t points;
    bool keptX;       // X stored, else rebuilt from the potentials
    bool twoSeries;   // a second channel: two planes
    float scale;
};

void WriteScan(const fs::path& path, const Scan& scan)
{
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = TechId::CV;
    d.pointCount = scan.points;
    d.initE = 0.0f, d.highE = 1.0f, d.lowE = -1.0f, d.initPolarity = 1.0f;
    d.sampleIntervalUsed = 0.001f;
    d.segments = 2.0f;
    d.segmentFrom = 1;
    d.segmentTo = 2;
    d.procXMath = scan.keptX ? 1 : 0;
    d.dualChannelData = scan.twoSeries ? 1 : 0;
    const auto values = static_cast<std::size_t>(scan.points) * (scan.twoSeries ? 2 : 1);
    for (std::size_t i = 0; i < values; ++i) {
        file.m_xData[i] = scan.scale * static_cast<float>(i % 977);
        file.m_yData[i] = -scan.scale * static_cast<float>(i % 613 + 1);
    }
    ASSERT_EQ(file.StoreFile(path.string()), 1);
}

bool Read(CDocFile& file, const fs::path& path)
{
    file.m_filePath = path.string();
    return file.ReadFile() == 1;
}

TEST(LoadScratch, ALoadIntoKeptArraysReadsAsALoadIntoFreshOnes)
{
    g_maxPoints = kCapacity;
    apptest::TempFolder folder;
    struct Case {
        const char* name;
        Scan first;
        Scan second;
    };
    const Case cases[] = {
        {"two planes, then one", {30000, true, true, 1.0f}, {1000, true, false, 2.0f}},
        {"one plane, then two", {1000, true, false, 1.0f}, {20000, true, true, 3.0f}},
        {"stored X, then rebuilt X", {32000, true, false, 1.0f}, {5000, false, false, 4.0f}},
        {"many points, then none", {30000, true, true, 1.0f}, {0, true, false, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path first = folder.Path() / "first.bin";
        const fs::path second = folder.Path() / "second.bin";
        WriteScan(first, c.first);
        WriteScan(second, c.second);

        load_scratch::Forget();
        CDocFile fresh;
        ASSERT_TRUE(Read(fresh, second));

        load_scratch::Forget();
        const float* keptX = nullptr;
        const float* keptY = nullptr;
        {
            CDocFile earlier;
            ASSERT_TRUE(Read(earlier, first));
            keptX = earlier.m_xData.data();
            keptY = earlier.m_yData.data();
        }
        CDocFile reused;
        ASSERT_TRUE(Read(reused, second));
        const float* y = reused.m_yData.data();
        EXPECT_TRUE(y == keptX || y == keptY) << "the second load reads Y into an array of the first";
        EXPECT_EQ(reused.m_fields.pointCount, c.second.points);
        for (std::size_t i = 0; i < static_cast<std::size_t>(kCapacity); ++i) {
            ASSERT_EQ(reused.m_xData[i], fresh.m_xData[i]) << "X " << i;
            ASSERT_EQ(reused.m_yData[i], fresh.m_yData[i]) << "Y " << i;
            ASSERT_EQ(reused.m_zData[i], fresh.m_zData[i]) << "Z " << i;
        }
    }
    load_scratch::Forget();
}

}  // namespace

/*
 * Shared support for the data-file tests: it builds input bytes, moves them to and from disk, and
 * runs CDocFile on them. ByteWriter encodes single fields, HandBuiltFile uses it to lay out a
 * whole file for a chosen version, and the DocFileTest fixture passes such bytes through ReadFile
 * or collects what WriteFile produced. The fixture also owns the scripted UI and a scratch folder
 * that lasts for one test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "files/DocFile.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessUi.h"

namespace doctest_support {

// Builds data-file bytes field by field, independently of the reader under test.
class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U16(std::uint16_t v)
    {
        // Low byte first: 62080 is 0xF280 and is stored as 80 F2.
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void I32(std::int32_t v)
    {
        // The bits are copied into an unsigned value, so the shifts below also work for negative
        // numbers.
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int k = 0; k < 4; ++k) U8(static_cast<std::uint8_t>(u >> (8 * k)));
    }
    // Width 2 keeps only the low 16 bits, so -1 becomes FF FF; any other width writes four bytes.
    void Int(std::int32_t v, int width) { width == 2 ? U16(static_cast<std::uint16_t>(v)) : I32(v); }
    void F32(float v)
    {
        std::int32_t i;
        std::memcpy(&i, &v, 4);
        I32(i);
    }
    // An 8-bit string with a count of the given width.
    void Str(const std::string& text, int width)
    {
        // The count is in bytes, and no terminator follows the text.
        Int(static_cast<std::int32_t>(text.size()), width);
        for (char c : text) U8(static_cast<std::uint8_t>(c));
    }
    void Zeros(std::size_t count) { bytes.insert(bytes.end(), count, 0); }

    std::vector<std::uint8_t> bytes;
};

// Field values of a hand-built file by their number in the format's tables (1-based).
struct HandBuiltFile {
    int version = 27;
    // Slot 0 is unused in all three tables, so each has one element more than its highest field
    // number.
    std::vector<std::int32_t> blockA = std::vector<std::int32_t>(92, 0);
    std::vector<std::int32_t> blockB = std::vector<std::int32_t>(95, 0);
    std::vector<float> floats = std::vector<float>(151, 0.0f);
    // The caller must also set the point count, field 6 of block B; Bytes() does not derive it
    // from this vector.
    std::vector<float> yValues;  // one value per point: records of a plain CV file
    std::vector<std::string> texts = {"CV", "Cyclic Voltammetry", "", "", "", ""};

    // Field counts present at this version.
    int BlockACount() const { return version >= 18 ? 91 : version >= 12 ? 51 : 41; }
    int BlockBCount() const { return version >= 18 ? 94 : version >= 14 ? 54 : 34; }
    int FloatCount() const
    {
        // Tested from newest to oldest, so the first match wins: version 16 passes 23 and 17 and
        // gets 110.
        if (version >= 23) return 150;
        if (version >= 17) return 130;
        if (version >= 15) return 110;
        if (version >= 12) return 90;
        if (version >= 5) return 80;
        if (version >= 4) return 60;
        return 50;
    }

    std::vector<std::uint8_t> Bytes() const
    {
        // The two widths change at different versions. In version 12, block A is 51 fields of two
        // bytes while block B is 34 fields of four.
        const int w10 = version < 10 ? 2 : 4;
        const int w13 = version < 13 ? 2 : 4;
        ByteWriter w;
        w.U16(62080);
        w.U16(static_cast<std::uint16_t>(version));
        for (const std::string& text : texts) w.Str(text, w10);
        if (version >= 2) {
            for (int k = 0; k < 4; ++k) w.Str("", w10);
            for (int k = 0; k < 7; ++k) w.Int(0, w10);
        }
        // The comma puts both counts under the condition.
        if (version >= 27) w.Int(0, w10), w.Int(0, w10);
        for (int k = 1; k <= BlockACount(); ++k) w.Int(blockA[k], w13);
        for (int k = 1; k <= BlockBCount(); ++k) w.Int(blockB[k], w10);
        for (int k = 1; k <= std::min(FloatCount(), 130); ++k) w.F32(floats[k]);
        // Continues the same run of floats, and is empty when the version has 130 or fewer.
        for (int k = 131; k <= FloatCount(); ++k) w.F32(floats[k]);
        for (float y : yValues) w.F32(y);
        return w.bytes;
    }
};

inline std::filesystem::path TempDir()
{
    // Null outside a running test, so call this from SetUp or a test body. Process id, suite and
    // test name keep parallel runs apart.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("izlab-files-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                                 info->name());
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The stream closes on return, so the bytes are on file before a reader opens the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Installs the scripted desktop for the test and removes the scratch folder afterwards.
class DocFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        plat::InstallUi(&ui);
        dir = TempDir();
    }
    void TearDown() override
    {
        // Uninstalled before the ui member is destroyed, so no pointer to it remains.
        plat::InstallUi(nullptr);
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing.
        std::filesystem::remove_all(dir, ignored);
    }

    // Reads a file of the given bytes with a fresh reader set up as the document sets it up.
    int Read(const std::vector<std::uint8_t>& bytes, CDocFile& file, std::int32_t model = 0)
    {
        const auto path = dir / "in.bin";
        WriteBytes(path, bytes);
        // These members must be set before ReadFile, which gets no arguments.
        file.m_reading = 1;
        file.m_currentModel = model;
        file.m_signature = 62080;
        file.m_filePath = path.string();
        return file.ReadFile();
    }

    std::vector<std::uint8_t> Write(CDocFile& file)
    {
        const auto path = dir / "out.bin";
        file.m_reading = 0;
        file.m_signature = 62080;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. WriteFile may
        // adjust the fields of the caller's object.
        EXPECT_EQ(file.WriteFile(path.string()), 1);
        return ReadBytes(path);
    }

    plat::HeadlessUi ui;
    std::filesystem::path dir;
};

}  // namespace doctest_support

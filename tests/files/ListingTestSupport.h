#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "files/ListData.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ListingTemplates.h"
#include "tests/TestEnvironment.h"

namespace listing_test {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of its own per test, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("izlab-listing-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The lines of a listing's text, without their CR LF.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline void SetAt(CWorkArray& array, int index, double value)
{
    array[static_cast<std::size_t>(index)] = static_cast<float>(value);
}

// A listing object of a small capacity, for tests of its parts.
template <class Param>
class SmallListingTest : public testing::TestWithParam<Param> {
protected:
    void SetUp() override { g_maxPoints = 16; }
};

// Joins lines as the text file has them: every line ended by CR LF.
inline std::string CrLf(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Listings made by a filler, run through either sink. Each listing object serves one listing, so
// every run builds a fresh one through the filler.
class ListingTest : public testing::Test {
protected:
    using Filler = std::function<void(CListData&)>;

    void SetUp() override { g_maxPoints = 8192; }

    // All four sections, four significant figures, comma separator, every point.
    static void Defaults(CListData& l)
    {
        l.m_sectMemo = l.m_sectParameters = l.m_sectResults = l.m_sectNumericData = 1;
        l.m_cathodicPositive = 1;
        l.m_fromSegment = 1;
        l.m_toSegment = 1;
    }

    std::string ToFile(const Filler& fill)
    {
        CListData listing;
        Defaults(listing);
        fill(listing);
        listing.m_toDialog = 0;
        listing.m_outputPath = (m_dir.Path() / "listing.txt").string();
        EXPECT_TRUE(listing.WriteTextFile());
        return ReadFile(listing.m_outputPath);
    }

    std::string ToDialog(const Filler& fill)
    {
        CListData listing;
        Defaults(listing);
        fill(listing);
        listing.m_toDialog = 1;
        std::string shown;
        TestDialogs().Script(kIddDataList, plat::HeadlessDialogScript()
                                               .Run([&shown](plat::Dialog& d) { shown = d.Text(kIdcDataListText); })
                                               .PressOk());
        listing.DoModal();
        return shown;
    }

    // One section alone.
    static Filler Only(int section, Filler fill)
    {
        return [section, fill](CListData& l) {
            fill(l);
            l.m_sectMemo = section == 0;
            l.m_sectParameters = section == 1;
            l.m_sectResults = section == 2;
            l.m_sectNumericData = section == 3;
        };
    }

    TempDir m_dir;
};

}  // namespace listing_test

// A cyclic voltammogram opened from the command line in the real window and listed with View >
// Data Listing, as a user does it; the screenshot (kept by CI) shows the "Data List" dialog.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "files/DocFile.h"
#include "res/CommandIds.h"
#include "res/ListingTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using DataListingWindowTest = ProgramWindowFixture;

// Writes a small voltammogram, lets the program load it at its start, then searches the text of
// the list for the values written here.
TEST_F(DataListingWindowTest, DataListingOfAnOpenedFileShowsItsListing)
{
    const std::filesystem::path path = Folder() / "cv1.bin";
    {
        // The file must be complete on disk before StartProgram is given its path, so it is built
        // and written in a block of its own first.
        CDocFile file;
        file.m_reading = 0;
        file.m_signature = g_fileSignature;
        ExperimentParams& d = file.m_fields;
        d.technique = 0;
        d.pointCount = 201;
        d.initE = 0.0f;
        d.highE = 0.1f;
        d.lowE = -0.1f;
        d.initPolarity = 1.0f;
        d.segments = 2.0f;
        d.scanRate = 0.1f;
        d.sampleIntervalUsed = 0.001f;
        d.sensitivity = 1e-6f;
        d.electrodeOn[0] = 1;
        d.srcExperiment = 1;
        file.m_text[1] = "Cyclic Voltammetry";
        // Fills exactly pointCount values, so the 201 here and the one above must change together.
        // The phase runs from 0 to 0.05 * 200 = 10 radians, about one and a half periods, so the
        // current takes both signs within 1e-6.
        for (int i = 0; i < 201; ++i) file.m_yData[static_cast<std::size_t>(i)] = 1e-6f * std::sin(0.05f * i);
        ASSERT_EQ(file.WriteFile(path.string()), 1);
    }
    StartProgram({"--cell=resistor"}, {path.string()});
    std::string listing;
    std::filesystem::path shot;
    // The dialog is modal: the screenshot and the OK belong to the session that opened it.
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdDataListing, "View > Data Listing"),
        DialogShown(kIddDataList, "Data List"),
        {"read the listing", [this, &listing] {
             // Read afresh at each try, so after a failure the variable still holds the last text
             // seen.
             listing = User().ShownText(kIdcDataListText);
             return listing.find("Potential/V, Current/A") != std::string::npos;
         },
         [this, &shot] {
             shot = SaveScreenshot("izlab-data-listing.png");
             return true;
         }},
        Click(plat::kIdOk, "OK"),
        WindowReady(),
    });
    // An empty path means the session stopped before its own screenshot, so one is taken now. The
    // streamed part is evaluated only when the assertion fails.
    ASSERT_FALSE(failure) << *failure << "; see " << (shot.empty() ? SaveScreenshot("izlab-data-listing-failed.png") : shot);
    EXPECT_NE(listing.find("Cyclic Voltammetry"), std::string::npos) << listing;
    // The name follows the label directly and the line ends after it, so a full path would not
    // match.
    EXPECT_NE(listing.find("File: cv1.bin\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Init E (V) = 0"), std::string::npos);
    EXPECT_NE(listing.find("Segment 1:"), std::string::npos);
}

// Sets three choices in the dialog and confirms them with Enter, then reads the program's globals,
// which this test shares with the window it drives.
TEST_F(DataListingWindowTest, TextFileFormatSetInTheWindowIsKept)
{
    StartProgram({"--cell=resistor"});
    std::filesystem::path shot;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdFileTextFormat, "File > Text File Format"),
        DialogShown(kIddTextFormat, "Text File Format"),
        Click(kIdcTextSeparatorTab, "TAB"),
        Type(kIdcTextSigFigures, "5"),
        Click(kIdcTextTime, "Time"),
        {"see the choices", [this] { return User().ShownText(kIdcTextSigFigures) == "5"; },
         [this, &shot] {
             shot = SaveScreenshot("izlab-text-file-format.png");
             return true;
         }},
        PressEnter("confirm the format"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(g_textSeparator, 1);
    // The figure typed as the text "5" has to arrive as a number.
    EXPECT_EQ(g_textSigFigures, 5);
    EXPECT_EQ(g_textTime, 1);
}

}  // namespace

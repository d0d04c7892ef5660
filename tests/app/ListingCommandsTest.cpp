// The listing commands of the document: View > Data Listing, File > Text File Format, the text
// copy of Save As, File > Convert to Text and File > List Data File, through a real document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "files/DocFile.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/ListingTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

using plat::HeadlessDialogScript;

// Binary mode keeps each "\r\n" just as it was written, and the tests search for those pairs. A
// file that cannot be opened reads as an empty string, so a search for expected text then fails
// the test.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own folder
// and document. The listing options, such as g_textSeparator and g_textFromPoint, are globals and
// not members here: the tests set them directly and read them back after a command.
class ListingCommands : public testing::Test {
protected:
    ListingCommands()
    {
        apptest::QuickCalibration();
        doc = std::make_unique<CIzDoc>();
    }

    // A CV of n points as the present data.
    void MakeCv(std::int32_t n)
    {
        // Both parameter blocks get the same values, so the present data is described alike
        // whichever of the two a listing reads.
        for (ExperimentParams* p : {&doc->m_params, &doc->m_dataParams}) {
            p->technique = 0;
            p->pointCount = n;
            p->initE = 0.0f;
            p->highE = 1.0f;
            p->lowE = -1.0f;
            p->initPolarity = 1.0f;
            p->sampleIntervalUsed = 0.01f;
            p->scanRate = 0.1f;
            p->segments = 2.0f;
            p->electrodeOn[0] = 1;
        }
        doc->m_paramText[1] = "Cyclic Voltammetry";
        for (std::int32_t i = 0; i < n; ++i) {
            // The run's potentials: one step on from Init E at the first point.
            doc->m_xRaw[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i + 1);
            // With n = 5 the last point, i = 4, gets 0.01 * 5 = 0.05 and 4e-6. That is the row
            // "0.050" with "4.000e-6" which the tests look for, so changing either formula means
            // changing those strings.
            doc->m_yRaw[static_cast<std::size_t>(i)] = 1e-6f * static_cast<float>(i);
        }
        // This name must come back in the "File: run1.bin" line of the Data List dialog.
        doc->m_titleText = "run1.bin";
        doc->m_dataSaved = 0;
    }

    // Sends the id through the same OnCommand entry for each command under test. A failed ASSERT
    // leaves only this helper and the calling test goes on, so look at the first failure reported.
    // Dialog scripts and queued answers must be in place before the call, as the command uses them
    // while it runs.
    void Command(plat::CommandId id)
    {
        DocCommandTarget target(*doc);
        ASSERT_TRUE(target.OnCommand(id));
    }

    // A data file of a CV with a label of its own.
    void WriteDataFile(const std::filesystem::path& path, float firstY)
    {
        CDocFile file;
        file.m_reading = 0;
        file.m_signature = g_fileSignature;
        // Fields not set below are taken over from the document's present m_params, so what a test
        // did to the document earlier also shapes the file.
        file.m_fields = doc->m_params;
        file.m_fields.pointCount = 3;
        // A window to sweep, so that File Open (and every other reader) shows the points.
        file.m_fields.highE = 1.0f;
        file.m_fields.initPolarity = 1.0f;
        file.m_text[1] = "Cyclic Voltammetry";
        for (int i = 0; i < 3; ++i) {
            // These x values are not the ones listed: the first is 0.0, yet the conversion test
            // expects 0.001 for the first potential, because the listing rebuilds the potentials
            // from the parameters.
            file.m_xData[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i);
            // The currents identify the file in a listing: firstY = 10 gives 10, 11 and 12, listed
            // as 1.000e+1, 1.100e+1 and so on.
            file.m_yData[static_cast<std::size_t>(i)] = firstY + static_cast<float>(i);
        }
        ASSERT_EQ(file.WriteFile(path.string()), 1);
    }

    // Builds the answer that a queued file dialog gives. The filter matters to Save As, where
    // index 1 adds a .txt copy and index 2 a .csv copy.
    static plat::FileDialogResult Chosen(std::vector<std::filesystem::path> paths, int filter = 0)
    {
        plat::FileDialogResult result;
        result.paths = std::move(paths);
        result.filterIndex = filter;
        return result;
    }

    // Members are destroyed in reverse order, so doc goes before folder. A stream the document
    // still holds open, as in the journal test, is thus closed before the folder object goes away.
    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
};

TEST_F(ListingCommands, DataListingShowsThePresentData)
{
    MakeCv(5);
    std::string shown;
    // The text is taken inside the script because the dialog exists only while the command runs;
    // the checks then work on the copy in shown.
    TestDialogs().Script(kIddDataList, HeadlessDialogScript()
                                           .ExpectCaption("Data List")
                                           .Run([&shown](plat::Dialog& d) { shown = d.Text(kIdcDataListText); })
                                           .PressOk());
    Command(kIdDataListing);
    EXPECT_NE(shown.find("Cyclic Voltammetry\r\nFile: run1.bin\r\n"), std::string::npos);
    EXPECT_NE(shown.find("Potential/V, Current/A\r\n\r\n"), std::string::npos);
    // The dialog pads the second column with extra spaces, while the text file holds "0.050,
    // 4.000e-6" with a single one.
    EXPECT_NE(shown.find("0.050,   4.000e-6\r\n"), std::string::npos);
    // Segments not chosen by the user follow the data.
    EXPECT_EQ(g_textFromPoint, 1);
    // The upper end comes from the 2.0f segments set by MakeCv.
    EXPECT_EQ(g_textToPoint, 2);
}

TEST_F(ListingCommands, DataListingRefusedWhileRunning)
{
    MakeCv(5);
    // Command still asserts that OnCommand returns true, so a refused listing counts as a handled
    // command that shows nothing.
    doc->m_running = 1;
    Command(kIdDataListing);  // no dialog: an unscripted one would fail the test
    SUCCEED();
}

TEST_F(ListingCommands, FileModeWritesTheCallersPath)
{
    MakeCv(5);
    doc->m_listingExtra = (folder.Path() / "macro.txt").string();
    EXPECT_EQ(doc->ListData(1), 1);
    const std::string text = ReadText(doc->m_listingExtra);
    EXPECT_NE(text.find("\r\n0.050, 4.000e-6\r\n"), std::string::npos);
    // The folder "missing" is never created, so the file cannot be opened and ListData has to
    // return 0. The answer for its message box is queued before the call.
    doc->m_listingExtra = (folder.Path() / "missing" / "macro.txt").string();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(doc->ListData(1), 0);
}

TEST_F(ListingCommands, SaveAsTextAndCsvWriteTheListingBesideTheData)
{
    MakeCv(5);
    g_textSeparator = 1;  // TAB
    // The chosen name has no extension. Save As must make run1.bin from it and, because of filter
    // 1, run1.txt with the separator set above.
    TestUi().QueueSaveFile(Chosen({folder.Path() / "run1"}, 1));
    Command(kIdFileSaveAs);
    const std::filesystem::path txt = folder.Path() / "run1.txt";
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "run1.bin"));
    ASSERT_TRUE(std::filesystem::exists(txt));
    const std::string text = ReadText(txt);
    EXPECT_NE(text.find("File: " + txt.string() + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0.050\t4.000e-6\r\n"), std::string::npos);

    // The .csv copy has commas although g_textSeparator still stands at TAB. The check after it
    // makes sure that the save leaves the user's separator at 1.
    TestUi().QueueSaveFile(Chosen({folder.Path() / "run2"}, 2));
    Command(kIdFileSaveAs);
    const std::string csv = ReadText(folder.Path() / "run2.csv");
    EXPECT_NE(csv.find("\r\n0.050, 4.000e-6\r\n"), std::string::npos);
    EXPECT_EQ(g_textSeparator, 1);
    // The text copy is the listing of the data file written beside it.
    CDocFile file;
    ASSERT_TRUE(file.OpenForReading((folder.Path() / "run2.bin").string()));
    file.m_signature = g_fileSignature;
    ASSERT_EQ(file.Serialize(), 1);
    file.CloseFile();
    // Called directly, WriteTextCopy gets the separator set here; with 0 the copy has commas, as
    // it must to equal run2.csv.
    g_textSeparator = 0;
    const std::filesystem::path again = folder.Path() / "run2.csv";
    ASSERT_EQ(doc->WriteTextCopy(file, (folder.Path() / "copy.csv").string()), 1);
    std::string copy = ReadText(folder.Path() / "copy.csv");
    const std::string fileLine = "File: " + again.string();
    const std::string copyLine = "File: " + (folder.Path() / "copy.csv").string();
    // Each listing names its own text file in the "File:" line, so that line is made equal before
    // the whole texts are compared. If the line were absent, find would return npos and replace
    // would throw std::out_of_range, which also fails the test.
    copy.replace(copy.find(copyLine), copyLine.size(), fileLine);
    EXPECT_EQ(csv, copy);
}

// ---- Text File Format ------------------------------------------------------------------------

TEST_F(ListingCommands, TextFormatRefusesOutOfRangeValues)
{
    struct Case {
        int control;
        const char* typed;
        const char* refusal;
    };
    // Each typed value lies one step outside its range: 2 below 3, 10001 above 10000, 501 above
    // 500 and 0 below 1.
    const Case cases[] = {
        {kIdcTextSigFigures, "2", "Enter an integer between 3 and 10."},
        {kIdcTextPointInterval, "10001", "Enter an integer between 1 and 10000."},
        {kIdcTextCompareLimit, "501", "Enter an integer between 0 and 500."},
        {kIdcTextFromSegment, "0", "Enter an integer between 1 and 1000000."},
    };
    for (const Case& c : cases) {
        // Messages pile up until they are reset; without this the count of one below would hold
        // for the first case only.
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // Without chosen segments the range follows the data, so the From box is tested with the
        // choice switched on.
        if (c.control == kIdcTextFromSegment) g_textSelectedSegments = 1;
        // A refused OK keeps the dialog open with the focus on the wrong entry, which is why the
        // script can go on and has to end with Cancel.
        TestDialogs().Script(kIddTextFormat, HeadlessDialogScript()
                                                 .SetText(c.control, c.typed)
                                                 .PressOk()
                                                 .ExpectFocus(c.control)
                                                 .PressCancel());
        Command(kIdFileTextFormat);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.refusal);
        EXPECT_EQ(g_textSigFigures, 4);
        EXPECT_EQ(g_textPointInterval, 1);
    }
}

TEST_F(ListingCommands, SelectedSegmentsClickResetsTheRangeAndKeepsOtherEdits)
{
    doc->m_params.segments = 6.0f;
    g_textSelectedSegments = 1;
    g_textFromPoint = 3;
    g_textToPoint = 4;
    // The click switches the choice off and resets the range from 3-4 to 1-6, the 6 coming from
    // segments. The 6 typed for the significant figures is not stored yet at that moment, so the
    // reset must not reload that box from the global.
    TestDialogs().Script(kIddTextFormat, HeadlessDialogScript()
                                             .ExpectText(kIdcTextFromSegment, "3")
                                             .SetText(kIdcTextSigFigures, "6")
                                             .Click(kIdcTextSelectedSegments)
                                             .ExpectText(kIdcTextFromSegment, "1")
                                             .ExpectText(kIdcTextToSegment, "6")
                                             .ExpectText(kIdcTextSigFigures, "6")
                                             .Click(kIdcTextSeparatorSpace)
                                             .PressOk());
    Command(kIdFileTextFormat);
    EXPECT_EQ(g_textSelectedSegments, 0);
    EXPECT_EQ(g_textFromPoint, 1);
    EXPECT_EQ(g_textToPoint, 6);
    EXPECT_EQ(g_textSigFigures, 6);
    EXPECT_EQ(g_textSeparator, 2);
}

TEST_F(ListingCommands, TextFormatOpensWithTheWholeDataWhenSegmentsAreNotChosen)
{
    // The fraction is dropped, not rounded: 3.7 gives 3 as the last segment. The stored range 2-2
    // is not shown, since the user has not chosen segments.
    doc->m_params.segments = 3.7f;
    g_textFromPoint = 2;
    g_textToPoint = 2;
    TestDialogs().Script(kIddTextFormat, HeadlessDialogScript()
                                             .ExpectText(kIdcTextFromSegment, "1")
                                             .ExpectText(kIdcTextToSegment, "3")
                                             .ExpectCheck(kIdcTextSeparatorComma, 1)
                                             .PressCancel());
    Command(kIdFileTextFormat);
    EXPECT_EQ(g_textFromPoint, 2);  // Cancel changes nothing
}

// Zero segments are shown as 1. A 0 in the From box is refused as outside 1 to 1000000, so the
// range 1-1 lets the user press OK without a message.
TEST_F(ListingCommands, DataWithoutSegmentsCanBeConfirmed)
{
    doc->m_params.segments = 0.0f;
    TestDialogs().Script(kIddTextFormat, HeadlessDialogScript().ExpectText(kIdcTextToSegment, "1").PressOk());
    Command(kIdFileTextFormat);
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_EQ(g_textToPoint, 1);
}

TEST_F(ListingCommands, BatteryTestKeepsTheIntervalAtOneWithErrorBox41)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // An interval of 5 is within 1 to 10000, so this is not the range refusal. OK is accepted
    // here: the battery choice is stored, the interval falls back to 1, and the script needs no
    // further step.
    TestDialogs().Script(kIddTextFormat, HeadlessDialogScript()
                                             .Click(kIdcTextBatteryCP)
                                             .SetText(kIdcTextPointInterval, "5")
                                             .PressOk());
    Command(kIdFileTextFormat);
    EXPECT_EQ(g_textBatteryCP, 1);
    EXPECT_EQ(g_textPointInterval, 1);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text,
              "When CP for Battery Test is selected, the Data Point Interval can not be greater than 1.");
}

// ---- Convert to Text and List Data File ------------------------------------------------------

TEST_F(ListingCommands, ConvertToTextWritesATextFileBesideEachDataFile)
{
    // The dot in the folder name catches a conversion that cuts the path at the wrong dot: it
    // would write runs.txt in the parent folder, which is checked below.
    const std::filesystem::path dotted = folder.Path() / "runs.v2";
    std::filesystem::create_directories(dotted);
    const std::vector<std::filesystem::path> files = {dotted / "a.bin", dotted / "run.1.bin", dotted / "x|y.bin",
                                                      dotted / "missing.bin", dotted / "noext"};
    WriteDataFile(files[0], 10.0f);
    WriteDataFile(files[1], 20.0f);
    WriteDataFile(files[2], 30.0f);
    // files[3] is left unwritten on purpose. It stands before "noext" in the selection, so the
    // text file of "noext" shows that the conversion goes on after a file it cannot open.
    WriteDataFile(files[4], 40.0f);
    TestUi().QueueOpenFiles(Chosen(files));
    Command(kIdFileConvertToText);

    const std::vector<std::filesystem::path> texts = {dotted / "a.txt", dotted / "run.1.txt", dotted / "x|y.txt",
                                                      dotted / "noext.txt"};
    // In the order of texts, which leaves out missing.bin. A value of 20 is searched for as "2"
    // followed by ".000e+1", so the values must be whole tens from 10 to 90.
    const float firstY[] = {10.0f, 20.0f, 30.0f, 40.0f};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        ASSERT_TRUE(std::filesystem::exists(texts[k])) << texts[k];
        const std::string text = ReadText(texts[k]);
        EXPECT_NE(text.find("File: " + texts[k].string() + "\r\n"), std::string::npos) << k;
        // The potentials rebuilt as the run steps them: the first one step on from Init E.
        EXPECT_NE(text.find("\r\n0.001, " + std::to_string(static_cast<int>(firstY[k] / 10)) + ".000e+1\r\n"),
                  std::string::npos)
            << k;
    }
    EXPECT_FALSE(std::filesystem::exists(dotted / "missing.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "runs.txt"));
    EXPECT_EQ(g_fileFolder, dotted.string());
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests().back();
    EXPECT_EQ(request.title, "File Conversion");
    EXPECT_TRUE(request.multiSelect);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, "Data Files (*.bin) ");
    EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.bin"});
}

TEST_F(ListingCommands, SelectionTooLongForTheBufferIsChosenAgain)
{
    std::vector<std::filesystem::path> many;
    // The names have 65 to 67 characters each, 26,690 in all even without the folder, which is
    // more than the selection buffer takes. The message must then be followed by a second file
    // dialog.
    for (int k = 0; k < 400; ++k) many.push_back(folder.Path() / (std::string(60, 'a') + std::to_string(k) + ".bin"));
    TestUi().QueueOpenFiles(Chosen(many));
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueOpenFiles(Chosen({folder.Path() / "one.bin", folder.Path() / "two.bin"}));
    doc->m_selectedFiles = "Pick";
    ASSERT_EQ(doc->SelectDataFiles(), 1);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Buffer overflow - directory/file name(s) too long or too many files selected.");
    EXPECT_EQ(doc->m_fileListCount, 2);
    // Each call moves the next chosen path, in the order of choice, into m_currentFolder, which
    // here holds a full file path. After the last one it becomes empty. Neither file exists, so
    // selecting does not depend on that.
    doc->TakeNextSelectedFile();
    EXPECT_EQ(doc->m_currentFolder, (folder.Path() / "one.bin").string());
    doc->TakeNextSelectedFile();
    EXPECT_EQ(doc->m_currentFolder, (folder.Path() / "two.bin").string());
    doc->TakeNextSelectedFile();
    EXPECT_EQ(doc->m_currentFolder, "");
}

TEST_F(ListingCommands, ListDataFileAcceptsUpperCaseBinAndRefusesOthers)
{
    const std::filesystem::path data = folder.Path() / "DATA.BIN";
    WriteDataFile(data, 10.0f);
    std::string shown;
    TestUi().QueueOpenFiles(Chosen({data}));
    TestDialogs().Script(kIddDataList, HeadlessDialogScript()
                                           .Run([&shown](plat::Dialog& d) { shown = d.Text(kIdcDataListText); })
                                           .PressOk());
    Command(kIdFileListData);
    EXPECT_NE(shown.find("File: " + data.string() + "\r\n"), std::string::npos);
    EXPECT_NE(shown.find(",   1.100e+1\r\n"), std::string::npos) << shown;
    EXPECT_EQ(TestUi().OpenFileRequests().back().title, "List Data File");

    // This file does not exist either, yet the message is about its type: the extension is checked
    // before the file is opened.
    TestUi().QueueOpenFiles(Chosen({folder.Path() / "data.txt"}));
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdFileListData);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Not a binary file.");

    TestUi().QueueOpenFiles(Chosen({folder.Path() / "gone.bin"}));
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdFileListData);
    // Nothing resets the messages within this test, so the second refusal is found at index 1.
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[1].text, "Can not open file for read.");
    EXPECT_EQ(TestUi().Messages()[1].caption, "Error");
}

TEST_F(ListingCommands, JournalWordsAreReadFourBytesAtATime)
{
    const std::filesystem::path journal = folder.Path() / "journal.bin";
    {
        // The inner block closes the stream, so all six bytes are on disk before the document
        // opens the file.
        std::ofstream out(journal, std::ios::binary);
        const unsigned char bytes[] = {0x69, 0, 0, 0, 0x01, 0x02};
        out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    doc->m_retrieveFile.open(journal, std::ios::in | std::ios::binary);
    std::int32_t word = 0;
    EXPECT_EQ(doc->ReadJournalWord(word), 4);
    EXPECT_EQ(word, 105);
    // Cleared so that the expected value does not depend on the previous word. Only two bytes are
    // left, 0x01 and 0x02; they fill the low end in little-endian order and give 0x0201, and the
    // return value 2 tells the caller that the word is short.
    word = 0;
    EXPECT_EQ(doc->ReadJournalWord(word), 2);
    EXPECT_EQ(word, 0x0201);
    EXPECT_EQ(doc->ReadJournalWord(word), 0);
}

}  // namespace

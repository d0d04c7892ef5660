// The firmware download against a scripted line: the order of the exchange, the speed of each
// byte, the refusal of bad files before anything is sent, and the messages of every ending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "link/Downld.h"
#include "link/FirmwareDownload.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/FirmwareDialogTemplate.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/HexTestSupport.h"
#include "tests/link/LinkTestSupport.h"

namespace {

using hextest::BytesOf;

// First byte of a four-byte command frame. The three zero bytes after it are written out where the
// tests build or expect the frame.
constexpr std::uint8_t kProgramMode = 110;

// A scripted line that notes the speed and the virtual time each byte was written at and can stop
// taking bytes.
class SpeedNotingLine : public plat::FakeSerialDevice {
public:
    // Notes are taken before the bytes are passed on, so each time is the moment of handing over,
    // and a write of several bytes gets one note per byte. A refused write returns 0 and leaves
    // neither a note nor a transcript entry, which lets a test count exactly what was accepted.
    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        if (m_writesLeft == 0) {
            return 0;
        }
        // A limit of zero has already returned above and a negative one is left alone, so the
        // default of -1 can never count down into a refusal.
        if (m_writesLeft > 0) {
            --m_writesLeft;
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            speeds.push_back(Baud());
            times.push_back(TestClock().ElapsedNanoseconds());
        }
        return plat::FakeSerialDevice::Write(bytes, timeoutMs);
    }
    // The limit counts calls of Write, not bytes. The two agree only as long as the caller hands
    // over one byte at a time.
    void TakeOnly(long writes) { m_writesLeft = writes; }

    std::vector<int> speeds;
    std::vector<std::uint64_t> times;

private:
    long m_writesLeft = -1;  // negative: no limit
};

struct Message {
    std::string caption;
    std::string text;
    bool operator==(const Message&) const = default;
};

void PrintTo(const Message& message, std::ostream* out)
{
    *out << message.caption << ": " << message.text;
}

const Message kSuccess{"Information", "Upload successful."};
const Message kFailed{"Error", "Failed to download."};

class FirmwareDownload : public testing::Test {
protected:
    void SetUp() override
    {
        // The code under test reaches the port through this global, so it has to point to the
        // fixture's line before a dialog or download is made.
        g_hComPort = &m_line;
        g_comPort = 1;
        g_comFast = 0;
        m_line.Open(1, 19200);
        // The virtual clock's busy loop runs the default 1000 loops per millisecond: no
        // calibration of it inside the timed download.
        g_loopsCalibrated = 1;
    }
    // The line is a member of the fixture and goes away with it. Without this step the global
    // would be left pointing to a destroyed object for the next test.
    void TearDown() override { g_hComPort = &RealComPort(); }

    void UseFastSpeed()
    {
        // The flag holds the speed the program believes in and the reopened line the speed the
        // device has. Both change together, so that a test starts with the two in agreement.
        g_comFast = 1;
        m_line.Open(1, 115200);
    }

    // The instrument answers the handshake and command 110.
    void ScriptProgramMode()
    {
        m_line.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
        // Only the two handshake bytes are scripted here. The command itself gets no reply of its
        // own, so its frame is matched together with the first probe in ScriptBootLoader.
        m_line.ExpectExchange({ModelCatalog::HandshakeCode(ModelCatalog::kModelWu)}, {ModelCatalog::kAcknowledgeByte});
    }

    // The boot loader echoes `echoed` probes (the rest unanswered), then, with every probe
    // echoed, sends `ready` and, when that is its ready byte, takes the image without a word.
    void ScriptBootLoader(const std::string& image, std::size_t echoed = 4,
                          std::vector<std::uint8_t> ready = {ModelCatalog::kBootReadyByte})
    {
        ScriptProgramMode();
        const auto& probes = ModelCatalog::kBootProbeBytes;
        // Probes from index `echoed` on get no script entry and stay unanswered. With `echoed` 2,
        // probes 0 and 1 come back and the third meets silence.
        for (std::size_t i = 0; i < echoed; ++i) {
            std::vector<std::uint8_t> request{probes[i]};
            if (i == 0) {
                // The silent command frame and the first probe form one request of five bytes,
                // because the first byte the instrument sends after the handshake is the echo of
                // that probe.
                request = {kProgramMode, 0, 0, 0, probes[0]};
            }
            std::vector<std::uint8_t> reply{probes[i]};
            // The ready bytes follow directly on the last echo, in the same reply. An empty
            // `ready` therefore leaves the last probe echoed but the boot loader never ready.
            if (i + 1 == probes.size()) {
                reply.insert(reply.end(), ready.begin(), ready.end());
            }
            m_line.ExpectExchange(request, reply);
        }
        // The image is expected only after a complete and correct exchange. Scripting it for a
        // failing case would leave an entry that no download ever consumes.
        if (echoed == probes.size() && ready == std::vector<std::uint8_t>{ModelCatalog::kBootReadyByte}) {
            m_line.ExpectExchange(BytesOf(image), {});
        }
    }

    // Types the file name, presses Update, then OK; `boxes` message boxes are answered.
    void RunUpdate(const std::string& fileName, int boxes = 1)
    {
        // Answers are queued before the dialog runs, since the boxes come up inside DoModal. The
        // count has to match the boxes the case leads to: one for a plain result, two when a
        // numbered error comes first.
        for (int i = 0; i < boxes; ++i) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        // The bar is read between Update and OK, while the dialog still exists. The script must be
        // in place before DoModal, which plays it.
        TestDialogs().Script(kIddFirmwareDownload,
                             plat::HeadlessDialogScript()
                                 .SetText(kIdcFirmwareFileName, fileName)
                                 .Click(kIdcFirmwareUpdate)
                                 .Run([this](plat::Dialog& dialog) { m_position = dialog.Position(kIdcFirmwareProgress); })
                                 .PressOk());
        CDownld dialog;
        dialog.m_modelNumber = ModelCatalog::kModelWu;
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        // The dialog is local to this method, so its result is copied into the fixture for the
        // tests to look at afterwards.
        m_linkOk = dialog.m_linkOk;
    }

    // Reduces the recorded requests to caption and text, in the order shown, so that one
    // comparison checks the number, order and wording of the boxes. Icons are left out and need a
    // check of their own.
    static std::vector<Message> Messages()
    {
        std::vector<Message> messages;
        for (const plat::MessageRequest& request : TestUi().Messages()) {
            messages.push_back({request.caption, request.text});
        }
        return messages;
    }

    // Everything written, as the boot loader would see it: handshake, 110, probes, image.
    static std::vector<std::uint8_t> Exchange(const std::string& image)
    {
        // Ten bytes come before the image: two of handshake, four of command and four probes.
        // Other tests rely on this layout, for example for the speed change after the sixth byte.
        std::vector<std::uint8_t> bytes{ModelCatalog::kSyncByte, ModelCatalog::HandshakeCode(ModelCatalog::kModelWu),
                                        kProgramMode, 0, 0, 0};
        for (const std::uint8_t probe : ModelCatalog::kBootProbeBytes) {
            bytes.push_back(probe);
        }
        const std::vector<std::uint8_t> file = BytesOf(image);
        bytes.insert(bytes.end(), file.begin(), file.end());
        return bytes;
    }

    hextest::ScratchFolder m_folder;
    SpeedNotingLine m_line;
    // Both results start at -1, which differs from the values the tests expect, so a run that
    // never reported cannot pass as one that did.
    int m_position = -1;
    std::int32_t m_linkOk = -1;
};

TEST_F(FirmwareDownload, AtTheStandardSpeedTheFileGoesOutUnchangedAndSucceeds)
{
    const std::string image = hextest::Image(6);
    ScriptBootLoader(image);
    RunUpdate(m_folder.Write("good.hex", image).string());
    EXPECT_EQ(Messages(), std::vector<Message>{kSuccess});
    EXPECT_EQ(m_line.Transcript(), Exchange(image));
    // The transcript shows that the right bytes went out; the finished script shows in addition
    // that each scripted request was met and no reply was left over.
    EXPECT_TRUE(m_line.ScriptFinished());
    EXPECT_TRUE(m_line.ScriptErrors().empty());
    // Six data records of 45 characters and an end record of 13 make 283 bytes, so with the ten
    // bytes before them 293 notes of 19200 are expected.
    EXPECT_EQ(m_line.speeds, std::vector<int>(Exchange(image).size(), 19200)) << "no speed change";
    EXPECT_EQ(m_position, 100);
    EXPECT_EQ(m_linkOk, 1);
    EXPECT_EQ(TestUi().Cursors(), (std::vector<plat::CursorShape>{plat::CursorShape::Wait, plat::CursorShape::Arrow}));
}

TEST_F(FirmwareDownload, AFastLinkTalksToTheBootLoaderAt19200AndIsPutBack)
{
    UseFastSpeed();
    const std::string image = hextest::Image(4);
    ScriptBootLoader(image);
    RunUpdate(m_folder.Write("good.hex", image).string());
    EXPECT_EQ(Messages(), std::vector<Message>{kSuccess});
    ASSERT_EQ(m_line.speeds.size(), Exchange(image).size());
    std::vector<int> expected(6, 115200);  // handshake and command 110
    // Growing the vector keeps its first six entries and fills only the new ones with 19200. For
    // four records the image has 193 bytes, giving 6 fast entries and 197 slow ones.
    expected.resize(m_line.speeds.size(), 19200);
    EXPECT_EQ(m_line.speeds, expected);
    // The speed is back at the fast setting once the dialog has closed, although the last byte was
    // written at 19200.
    EXPECT_EQ(m_line.Baud(), 115200);
}

// `echoed` and `ready` go straight to ScriptBootLoader, and the length of `messages` also tells
// RunUpdate how many boxes to answer.
struct FailureCase {
    const char* name;
    std::size_t echoed;
    std::vector<std::uint8_t> ready;
    std::vector<Message> messages;
};

// Every failure after the speed change leaves the port at the speed the program believes it has.
TEST_F(FirmwareDownload, NoSuccessWithoutTheBootLoadersProbeExchange)
{
    const std::uint8_t ready = ModelCatalog::kBootReadyByte;
    // The number in the first box is the step that failed, counted from 1: two echoes make the
    // third probe fail with "Error 3.", and after four echoes the ready byte is step 5. A missing
    // and a wrong ready byte read the same to the user.
    const FailureCase cases[] = {
        {"no answer to the first probe", 0, {ready}, {{"Information", "Error 1."}, kFailed}},
        {"no answer to the third probe", 2, {ready}, {{"Information", "Error 3."}, kFailed}},
        {"no ready byte", 4, {}, {{"Information", "Error 5."}, kFailed}},
        {"a wrong ready byte", 4, {0x00}, {{"Information", "Error 5."}, kFailed}},
    };
    const std::string image = hextest::Image(3);
    const std::string path = m_folder.Write("good.hex", image).string();
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes pile up in the shared test backend, so without the reset the second case would
        // also see those of the first.
        TestUi().Reset();
        UseFastSpeed();
        ScriptBootLoader(image, c.echoed, c.ready);
        RunUpdate(path, static_cast<int>(c.messages.size()));
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(m_line.Baud(), 115200);
        // A boot loader that stays silent ends the download but does not count as a lost link.
        EXPECT_EQ(g_linkOk, 1);
        m_line.ClearTranscript();
    }
}

TEST_F(FirmwareDownload, TheFirstProbeIsAwaitedTenSeconds)
{
    ScriptProgramMode();
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    RunUpdate(m_folder.Write("good.hex", hextest::Image(3)).string(), 2);
    const std::uint64_t waitedMs = (TestClock().ElapsedNanoseconds() - before) / 1000000;
    // The lower bound is the ten-second wait plus the 100 ms settle before the first probe. The
    // upper bound leaves less than a second on top, so neither a second wait of that length nor a
    // retry fits in.
    EXPECT_GE(waitedMs, 10000u + 100u);
    EXPECT_LT(waitedMs, 11000u);
    EXPECT_EQ(Messages(), (std::vector<Message>{{"Information", "Error 1."}, kFailed}));
}

// The boot loader leaves program mode after a silence: nothing but the settle may pass between
// command 110 and the first probe, however long the busy loop takes to measure.
TEST_F(FirmwareDownload, TheBusyLoopIsMeasuredBeforeProgramMode)
{
    // Undoes the calibration flag from SetUp, so the download has to measure the loop itself and
    // the test can see where it does so.
    g_loopsCalibrated = 0;
    TestClock().SetNanosecondsPerTickRead(0);  // ten million reads
    TestClock().SetNanosecondsPerBusyLoop(250);  // a machine of 4000 loops per millisecond
    const std::string image = hextest::Image(3);
    ScriptBootLoader(image);
    RunUpdate(m_folder.Write("good.hex", image).string());
    EXPECT_EQ(Messages(), std::vector<Message>{kSuccess});
    // One loop costs 250 ns, and 1,000,000 ns divided by 250 gives 4000 loops per millisecond.
    EXPECT_EQ(g_loopsPerMs, 4000);
    // Indexes 0 and 1 are the handshake and 2 to 5 the command frame, so index 6 is the first
    // probe.
    const std::size_t lastOfCommand = 5;
    ASSERT_GT(m_line.times.size(), lastOfCommand + 1);
    // The gap must be exactly 100 ms. A measurement made after the command would add its own
    // virtual time and break the equality.
    EXPECT_EQ(m_line.times[lastOfCommand + 1] - m_line.times[lastOfCommand], 100'000'000u) << "the settle alone";
}

TEST_F(FirmwareDownload, ALineThatStopsTakingBytesEndsTheDownload)
{
    const std::string image = hextest::Image(3);
    ScriptBootLoader(image);
    m_line.TakeOnly(10 + 40);  // handshake, 110, probes and 40 bytes of the image
    RunUpdate(m_folder.Write("good.hex", image).string());
    // Only the general failure box appears: the probe exchange was complete, so there is no
    // numbered error before it.
    EXPECT_EQ(Messages(), std::vector<Message>{kFailed});
    EXPECT_EQ(m_line.Transcript().size(), 50u) << "nothing is written after the first byte refused";
}

struct BadFileCase {
    const char* name;
    std::string fileName;
    std::string content;  // empty: no file is written
    std::string message;
};

TEST_F(FirmwareDownload, ABadFileIsRefusedBeforeTheInstrumentIsTouched)
{
    const std::string good = hextest::Image(3);
    const std::string badChecksum = hextest::Record(0x00, 0, std::vector<std::uint8_t>(16, 7), 1) + "\r\n" + good;
    std::string highByte = good;
    highByte[5] = static_cast<char>(200);
    // 4300 records make 193,513 bytes, still under the limit of 196,608. The added newlines bring
    // the size to 300,000 without harming a record, so length alone is at fault.
    std::string oversize = hextest::Image(4300);
    oversize.resize(300000, '\n');
    const BadFileCase cases[] = {
        {"missing", "absent.hex", "",
         "Can not find the specified download file. Please use Browse to find the file."},
        {"upper-case extension", "GOOD.HEX", good, "File must have a .hex extension."},
        {"no extension", "good", good, "File must have a .hex extension."},
        {"49 bytes", "short.hex", good.substr(0, 49), "This is not a proper file."},
        {"a byte of 200", "high.hex", highByte, "This is not a proper file."},
        {"300000 bytes", "long.hex", oversize, "This is not a proper file.\nThe file is longer than 196608 bytes."},
        {"a bad checksum", "sum.hex", badChecksum, "Failed to read hex file.\nLine 1: the checksum is wrong."},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        // Starting at the fast speed makes the later speed check meaningful: a change to 19200
        // before the file was checked would show.
        UseFastSpeed();
        m_line.speeds.clear();
        // Empty content stands for a file that is not created, so only the path is formed and the
        // lookup finds nothing.
        const std::string path =
            c.content.empty() ? (m_folder.Path() / c.fileName).string() : m_folder.Write(c.fileName, c.content).string();
        RunUpdate(path);
        EXPECT_EQ(Messages(), (std::vector<Message>{Message{"Error", c.message}}));
        EXPECT_EQ(TestUi().Beeps().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
        EXPECT_TRUE(m_line.speeds.empty()) << "nothing is sent";
        EXPECT_EQ(m_line.Baud(), 115200);
        // The script reads the bar anew in each run, so 0 belongs to this case and shows that the
        // transfer never began.
        EXPECT_EQ(m_position, 0);
    }
}

TEST_F(FirmwareDownload, ASpeedTheLineRefusesEndsTheDownloadWithTwoBoxes)
{
    UseFastSpeed();
    m_line.Close();
    RunUpdate(m_folder.Write("good.hex", hextest::Image(3)).string(), 2);
    // The boxes come in this order: first the general one for a port that will not open, then the
    // download's own, which names the speed change and ends the upload.
    EXPECT_EQ(Messages(), (std::vector<Message>{{"Error", "Can not open the specified com port. It may be in use."},
                                                {"Error", "Can not change baud rate to 19.2K. Upload terminated."}}));
    EXPECT_EQ(m_linkOk, 0);
}

TEST_F(FirmwareDownload, BrowseTakesAnyCaseOfHexAndUpdateOnlyLowerCase)
{
    const std::string upper = m_folder.Write("FIRM.HEX", hextest::Image(3)).string();
    // The three Browse clicks take these answers in turn: a file of the wrong type, a cancelled
    // dialog, and an upper-case .HEX file. Only the first brings up a box, so the second queued Ok
    // is for the refusal by Update.
    TestUi().QueueOpenFiles(plat::FileDialogResult{{m_folder.Path() / "notes.txt"}, 0});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueOpenFiles(std::nullopt);
    TestUi().QueueOpenFiles(plat::FileDialogResult{{upper}, 0});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddFirmwareDownload, plat::HeadlessDialogScript()
                                                   .Click(kIdcFirmwareBrowse)
                                                   .ExpectText(kIdcFirmwareFileName, "old.hex")
                                                   .Click(kIdcFirmwareBrowse)
                                                   .ExpectText(kIdcFirmwareFileName, "old.hex")
                                                   .Click(kIdcFirmwareBrowse)
                                                   .ExpectText(kIdcFirmwareFileName, upper)
                                                   .Click(kIdcFirmwareUpdate)
                                                   .Close());
    CDownld dialog;
    dialog.m_fileName = "old.hex";
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    // Leaving by Close returns kIdCancel, yet the member already holds the browsed name. The
    // document command depends on this to remember the file.
    EXPECT_EQ(dialog.m_fileName, upper);
    EXPECT_EQ(Messages(), (std::vector<Message>{{"Error", "Not a hex file."},
                                                {"Error", "File must have a .hex extension."}}));
    ASSERT_FALSE(TestUi().OpenFileRequests().empty());
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests()[0];
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, "Data Files (*.hex) ");
    EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.hex"});
    EXPECT_TRUE(m_line.Transcript().empty());
}

TEST_F(FirmwareDownload, TheBarMovesByThePositionOfEachByte)
{
    CFirmwareDownload download(ModelCatalog::kModelWu);
    const std::vector<std::uint8_t> image(3, ':');
    std::vector<std::int32_t> positions;
    // SendImage is called directly, so three colons will do as an image: no file check, handshake
    // or probe comes before it.
    EXPECT_TRUE(download.SendImage(image, [&positions](std::int32_t p) { positions.push_back(p); }));
    // The values fit index * 100 / size + 1 in whole numbers: for three bytes 0 + 1, 33 + 1 and 66
    // + 1. The last byte of a short image thus stops short of 100.
    EXPECT_EQ(positions, (std::vector<std::int32_t>{1, 34, 67}));
    const std::vector<std::uint8_t> big(200, ':');
    positions.clear();
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    download.SendImage(big, [&positions](std::int32_t p) { positions.push_back(p); });
    EXPECT_EQ(positions.back(), 100);
    // With 200 bytes the second one gives 100 / 200 = 0, plus 1, so the bar stays at 1; the last
    // gives 99 + 1 = 100.
    EXPECT_EQ(positions[1], 1);
    // 200 bytes at 500 microseconds each make 100,000 microseconds. The clock was read after the
    // three-byte run, so that run does not count.
    EXPECT_EQ((TestClock().ElapsedNanoseconds() - before) / 1000, 200u * 500u) << "half a millisecond after each byte";
}

class FirmwareDocument : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        // The folder, calibration and ports are set up before the document is made, so its
        // constructor already runs against the test's surroundings. The resets come last to start
        // the test with empty queues whatever happened before.
        linktest::IsolatePorts();
        m_doc = std::make_unique<CIzDoc>();
        TestUi().Reset();
        TestDialogs().Reset();
    }

    // Declared before the document, so it is destroyed after it and the folder outlasts its user.
    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};

TEST_F(FirmwareDocument, TheMenuCommandKeepsTheChosenFileWhicheverButtonClosed)
{
    m_doc->m_modelNumber = 160;
    g_firmwarePath = "/firmware/old.hex";
    TestUi().QueueOpenFiles(plat::FileDialogResult{{"/firmware/new.hex"}, 0});
    TestDialogs().Script(kIddFirmwareDownload,
                         plat::HeadlessDialogScript()
                             .ExpectCaption("Update Flash Memory in the Instrument")
                             .ExpectText(kIdcFirmwareFileName, "/firmware/old.hex")
                             .RunAs<CDownld>([](CDownld& dialog) {
                                 EXPECT_EQ(dialog.m_modelNumber, 160);
                                 EXPECT_EQ(dialog.m_arrowCursor, plat::CursorShape::Arrow);
                                 EXPECT_EQ(dialog.m_waitCursor, plat::CursorShape::Wait);
                             })
                             .Click(kIdcFirmwareBrowse)
                             .Close());
    DocCommandTarget target(*m_doc);
    EXPECT_TRUE(target.OnCommand(kIdFileUpdateProgram));
    // The dialog was left by Close, not OK, and the browsed path still reaches the global,
    // replacing the one it was opened with.
    EXPECT_EQ(g_firmwarePath, "/firmware/new.hex");

    TestDialogs().Script(kIddFirmwareDownload, plat::HeadlessDialogScript()
                                                   .SetText(kIdcFirmwareFileName, "/firmware/typed.hex")
                                                   .PressOk());
    // The second round calls the handler directly and ends with OK without pressing Update. The
    // typed path is kept although no such file was ever opened or checked.
    m_doc->OnFileUpdateInstrumentProgram();
    EXPECT_EQ(g_firmwarePath, "/firmware/typed.hex");
}

}  // namespace

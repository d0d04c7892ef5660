/*
 * Feeds Intel hex texts to IntelHexFile and checks the status, the kept bytes and the fault text
 * of each outcome. Texts are built with the shared record helpers, so each case differs from a
 * good file in a chosen spot. Checks on the whole file (size, high bytes, the first colon) give
 * NotProper, while faults inside the lines give BadRecord with a line number where one applies.
 * Several tests reuse one object for good and bad texts in turn, which also shows that a later
 * check replaces the result of an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/IntelHexFile.h"
#include "tests/link/HexTestSupport.h"

namespace {

using hextest::BytesOf;
using hextest::EndRecord;
using hextest::Record;
using Status = IntelHexFile::Status;

// Two good data records: enough bytes that only the line under test decides.
std::string GoodStart()
{
    return Record(0x00, 0x0000, std::vector<std::uint8_t>(16, 0x11)) + "\r\n" +
           Record(0x00, 0x0010, std::vector<std::uint8_t>(16, 0x22)) + "\r\n";
}

TEST(IntelHexFile, AGoodImageIsKeptByteForByte)
{
    const std::string text = hextest::Image(5);
    IntelHexFile file;
    EXPECT_EQ(file.Check(BytesOf(text)), Status::Ok);
    // The kept bytes include colons, digits and line ends: the text itself is stored, not the data
    // decoded from it.
    EXPECT_EQ(std::vector<std::uint8_t>(file.Bytes().begin(), file.Bytes().end()), BytesOf(text));
    EXPECT_TRUE(file.FaultText().empty());
}

TEST(IntelHexFile, AcceptsTheRecordForms)
{
    // Two cases sit on the edge of the address range: 16 bytes from FFF0 and one byte at FFFF both
    // end exactly at FFFF. In the lower-case record the bytes 04, 20, 01, 02, 03 and 04 add up to
    // 2E, and 100 - 2E gives the checksum d2.
    const std::string cases[] = {
        // LF line ends, no line end after the last record.
        Record(0x00, 0, std::vector<std::uint8_t>(16, 1)) + "\n" + Record(0x00, 16, std::vector<std::uint8_t>(16, 2)) +
            "\n" + EndRecord(),
        // Extended linear address and start address records, blank lines between records.
        Record(0x04, 0, {0x00, 0x01}) + "\r\n\r\n" + Record(0x00, 0xFFF0, std::vector<std::uint8_t>(16, 3)) + "\r\n" +
            Record(0x05, 0, {0, 0, 1, 0}) + "\r\n" + EndRecord() + "\r\n",
        // Extended segment and start segment address records; a data record that ends at FFFF.
        Record(0x02, 0, {0x10, 0x00}) + "\r\n" + Record(0x03, 0, {0, 0, 0, 0}) + "\r\n" +
            Record(0x00, 0xFFFF, {0xAB}) + "\r\n" + EndRecord() + "\r\n",
        // Lower-case digits, as many tools write them.
        GoodStart() + ":0400200001020304d2\r\n:04003000abcdef0164\r\n:00000001ff\r\n",
    };
    for (const std::string& text : cases) {
        IntelHexFile file;
        EXPECT_EQ(file.Check(BytesOf(text)), Status::Ok) << text << "\n" << file.FaultText();
    }
}

TEST(IntelHexFile, TheSizeLimitsAreFiftyBytesAndTheReadLimit)
{
    // 37 + 2 + 11 bytes: exactly the shortest size allowed.
    const std::string fifty = Record(0x00, 0, std::vector<std::uint8_t>(13, 5)) + "\r\n" + EndRecord();
    // Guards the arithmetic the test rests on: 9 characters of colon and header, 26 of data and 2
    // of checksum make 37, then 2 for the line end and 11 for the end record.
    ASSERT_EQ(fifty.size(), 50u);
    IntelHexFile file;
    EXPECT_EQ(file.Check(BytesOf(fifty)), Status::Ok);
    std::string fortyNine = fifty;
    fortyNine.erase(37, 1);  // the CR: still a good text, one byte short
    EXPECT_EQ(file.Check(BytesOf(fortyNine)), Status::NotProper);
    // The same object held the good text a moment ago, so a refusal must also drop the bytes of
    // the check before.
    EXPECT_TRUE(file.Bytes().empty());

    // Blank lines pad a good image to the read limit; one byte more is refused, not cut short.
    std::string full = hextest::Image(4300);
    // The image alone has 193,513 bytes, so 3,095 newlines fill it up to 196,608.
    full.resize(IntelHexFile::kMaximumBytes, '\n');
    EXPECT_EQ(file.Check(BytesOf(full)), Status::Ok);
    EXPECT_EQ(file.Bytes().size(), IntelHexFile::kMaximumBytes);
    full += '\n';
    EXPECT_EQ(file.Check(BytesOf(full)), Status::NotProper);
    EXPECT_EQ(file.FaultText(), "The file is longer than 196608 bytes.");
}

TEST(IntelHexFile, HighBytesAndAMissingColonMakeAnImproperFile)
{
    std::string high = hextest::Image(3);
    // Position 20 lies within the first record. The value 200 is refused for the file as a whole,
    // before any record is judged, hence NotProper and not BadRecord.
    high[20] = static_cast<char>(200);
    std::string edge = hextest::Image(3);
    edge[20] = static_cast<char>(128);  // allowed by the byte check, but no hex digit
    const std::string leadingNewline = "\r\n" + hextest::Image(3);
    IntelHexFile file;
    EXPECT_EQ(file.Check(BytesOf(high)), Status::NotProper);
    // Blank lines are accepted between records but not in front: the very first byte has to be the
    // colon.
    EXPECT_EQ(file.Check(BytesOf(leadingNewline)), Status::NotProper);
    EXPECT_EQ(file.Check(BytesOf(edge)), Status::BadRecord);
    EXPECT_EQ(file.FaultText(), "Line 1: a character is not a hex digit (0-9, A-F, a-f).");
}

struct BadCase {
    std::string line;   // the third line of the file
    std::string fault;  // what the user is told
};

TEST(IntelHexFile, EveryRecordIsCheckedBeforeAnythingIsSent)
{
    const std::string good = Record(0x00, 0x0020, {1, 2, 3, 4});
    // Where a line has more than one fault, the case also fixes which is reported. The line with
    // count 0A holds only 4 data bytes and its checksum is wrong too, yet the length is named. In
    // the address case FFF8 plus 16 gives 10008, eight bytes past the end.
    const BadCase cases[] = {
        {Record(0x00, 0x0020, {1, 2, 3, 4}, 1), "Line 3: the checksum is wrong."},
        {":040020", "Line 3: the record is too short."},
        {":0400200001020304F", "Line 3: the record's length does not match its byte count."},
        {":0400200001020304F200", "Line 3: the record's length does not match its byte count."},
        {":0A00200001020304F2", "Line 3: the record's length does not match its byte count."},
        {":0400200001020304G2", "Line 3: a character is not a hex digit (0-9, A-F, a-f)."},
        {good + " ", "Line 3: a character is not a hex digit (0-9, A-F, a-f)."},
        {" " + good, "Line 3: a record must begin with ':'."},
        {Record(0x00, 0xFFF8, std::vector<std::uint8_t>(16, 0)), "Line 3: the data run past the end of the 64 KiB address range."},
        {Record(0x06, 0, {}), "Line 3: the record type 06 is unknown."},
        {Record(0x01, 0, {0}), "Line 3: a record of type 01 must hold 0 data bytes."},
        {Record(0x01, 0x0100, {}), "Line 3: a record of type 01 must have the address 0000."},
        {Record(0x02, 0, {0x10}), "Line 3: a record of type 02 must hold 2 data bytes."},
        {Record(0x04, 0x0001, {0, 1}), "Line 3: a record of type 04 must have the address 0000."},
        {Record(0x05, 0, {0, 0, 1}), "Line 3: a record of type 05 must hold 4 data bytes."},
    };
    // Ties the helper to a literal record, so that the hand-written variants in the table really
    // differ from a good line only as intended.
    ASSERT_EQ(good, ":0400200001020304D2");
    for (const BadCase& c : cases) {
        IntelHexFile file;
        // The line under test stands between two good records and a proper end record, so neither
        // the size nor a missing end can be the cause.
        EXPECT_EQ(file.Check(BytesOf(GoodStart() + c.line + "\r\n" + EndRecord() + "\r\n")), Status::BadRecord) << c.line;
        EXPECT_EQ(file.FaultText(), c.fault) << c.line;
        EXPECT_TRUE(file.Bytes().empty());
    }
}

TEST(IntelHexFile, TheEndRecordMustBeThereAndBeLast)
{
    IntelHexFile file;
    EXPECT_EQ(file.Check(BytesOf(GoodStart())), Status::BadRecord);
    EXPECT_EQ(file.FaultText(), "The file has no end-of-file record.");
    EXPECT_EQ(file.Check(BytesOf(GoodStart() + EndRecord() + "\r\n" + Record(0x00, 0x40, {9}) + "\r\n")),
              Status::BadRecord);
    // The record after the end is valid in itself; its place alone makes it a fault. Blank line
    // ends after the end record remain allowed, as the good images show.
    EXPECT_EQ(file.FaultText(), "Line 4: text follows the end-of-file record.");
    // A text editor's end-of-file mark after the end record.
    EXPECT_EQ(file.Check(BytesOf(GoodStart() + EndRecord() + "\r\n\x1a")), Status::BadRecord);
    EXPECT_EQ(file.FaultText(), "Line 4: text follows the end-of-file record.");
}

TEST(IntelHexFile, LoadTellsAMissingFileFromOneThatCannotBeRead)
{
    hextest::ScratchFolder folder;
    IntelHexFile file;
    EXPECT_EQ(file.Load(folder.Path() / "absent.hex"), Status::NotFound);
    // A directory with a .hex name exists but cannot be read as a file, which gives CannotOpen
    // without depending on file permissions.
    std::filesystem::create_directory(folder.Path() / "folder.hex");
    EXPECT_EQ(file.Load(folder.Path() / "folder.hex"), Status::CannotOpen);
    const std::string text = hextest::Image(4);
    EXPECT_EQ(file.Load(folder.Write("good.hex", text)), Status::Ok);
    EXPECT_EQ(file.Bytes().size(), text.size());
}

}  // namespace

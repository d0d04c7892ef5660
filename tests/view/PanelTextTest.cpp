#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingDrawContext.h"
#include "view/PanelText.h"

namespace {

// A long path gives up its leading folders first, then the end of its name; a character of
// several bytes is never cut.
TEST(PanelText, APathTooLongKeepsItsNameLongest)
{
    plat::RecordingDrawContext dc(plat::DeviceCaps{});
    const int letter = dc.GetTextExtent("x").cx;
    ASSERT_GT(letter, 0);
    const struct {
        const char* path;
        int letters;  // the room
        const char* shown;
    } kCases[] = {
        {"/home/user/data/cv1.bin", 100, "File: /home/user/data/cv1.bin"},
        {"/home/user/data/cv1.bin", 29, "File: /home/user/data/cv1.bin"},
        {"/home/user/data/cv1.bin", 28, "File: ...e/user/data/cv1.bin"},
        {"/home/user/data/cv1.bin", 21, "File: ...data/cv1.bin"},
        {"/home/user/data/cv1.bin", 17, "File: .../cv1.bin"},
        {"/home/user/data/cv1.bin", 16, "File: ...cv1.bin"},
        {"/home/user/data/cv1.bin", 14, "File: ...cv..."},
        {"/home/user/data/cv1.bin", 12, "File: ..."},
        {"cv1.bin", 10, "File: c..."},
        {"/d/\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 14, "File: ...\xC3\xA9\xC3\xA9..."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.path << " in " << c.letters);
        EXPECT_EQ(FitPathToWidth(dc, "File: ", c.path, c.letters * letter), c.shown);
    }
}

}  // namespace

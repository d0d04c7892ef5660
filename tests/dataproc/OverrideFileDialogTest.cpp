// The data-file choosers with an "Override" box: each class's caption and selection, and what OK and
// Cancel leave behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dataproc/OverrideFileDialog.h"
#include "platform/DialogTemplate.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

struct ChooserCase {
    const char* name;
    std::unique_ptr<OverrideFileDialog> (*make)();
    bool multiSelect;
};

template <class Dialog>
std::unique_ptr<OverrideFileDialog> Make()
{
    return std::make_unique<Dialog>();
}

// The multi-selection twin chooses background files too: all three share one caption.
const ChooserCase kChoosers[] = {
    {"CCmdlgck", &Make<CCmdlgck>, false},
    {"CCmdlgck2", &Make<CCmdlgck2>, true},
    {"CBkgndSub", &Make<CBkgndSub>, false},
};

TEST(OverrideFileDialog, EachChooserAsksForBackgroundFilesWithItsSelection)
{
    for (const ChooserCase& c : kChoosers) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        const auto dialog = c.make();
        dialog->m_override = 1;
        TestUi().QueueOpenFiles(plat::FileDialogResult{{"/data/a.bin", "/data/b.bin"}, 0, false});
        ASSERT_EQ(dialog->DoModal(), plat::kIdOk);
        const plat::FileDialogRequest& request = TestUi().OpenFileRequests().at(0);
        EXPECT_EQ(request.title, "Background Subtraction");
        EXPECT_EQ(request.multiSelect, c.multiSelect);
        EXPECT_EQ(request.fileName, "*.bin");
        EXPECT_EQ(request.checkBoxLabel, "Override");
        EXPECT_TRUE(request.checkBoxChecked);
        EXPECT_EQ(dialog->m_paths.size(), 2u);
        EXPECT_EQ(dialog->m_override, 0);
    }
}

TEST(OverrideFileDialog, CancelLeavesTheBoxAndTheFilesAsTheyWere)
{
    CCmdlgck2 dialog;
    dialog.m_override = 1;
    dialog.m_paths = {"/data/kept.bin"};
    TestUi().Reset();
    TestUi().QueueOpenFiles(std::nullopt);
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(dialog.m_override, 1);
    ASSERT_EQ(dialog.m_paths.size(), 1u);
    EXPECT_EQ(dialog.m_paths[0], "/data/kept.bin");
}

}  // namespace

// Control > Filter Setting, Step Functions and Stripping Mode in the real window, as a user does
// them: the filter boxes show what the run will use and a choice is stored; a step sequence runs on
// the simulated instrument under its Step Prompt; a change of the stripping mode asks before it
// drops a run never saved. The screenshots are kept by CI.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/IzDoc.h"
#include "files/DocFile.h"
#include "res/CommandIds.h"
#include "res/ControlDialogTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

long StepLevels(const std::vector<std::string>& log)
{
    return std::count_if(log.begin(), log.end(),
                         [](const std::string& line) { return line.rfind("state step-code ", 0) == 0; });
}

class ControlOptionsWindowTest : public ProgramWindowFixture {
protected:
    // Control > Stripping Mode with its box ticked, OK.
    std::vector<Step> StrippingSwitchedOn()
    {
        return {
            Menu(kIdStrippingMode, "Control > Stripping Mode"),
            DialogShown(kIddStrip, "Stripping Control"),
            Click(kIdcStripOn, "Stripping Mode On"),
            Click(plat::kIdOk, "OK in Stripping Control"),
        };
    }

    std::vector<Step> CvRun(plat::RgbImage& shown)
    {
        return {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(), PlotShown(shown)};
    }
};

TEST_F(ControlOptionsWindowTest, FilterSettingShowsTheEffectiveFiltersAndStoresAChoice)
{
    StartProgram({});
    std::filesystem::path shot;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        {"a CV at 0.1 V/s on 1e-6 A/V", {},
         [this] {
             Document()->m_params.technique = 0;
             Document()->m_params.scanRate = 0.1f;
             Document()->m_params.sensIndex = 4;
             Document()->m_params.sens2Index = 4;
             return true;
         }},
        Menu(kIdFilterSetting, "Control > Filter Setting"),
        DialogShown(kIddFilterZo, "Filter Setting"),
        {"see both converters at 32 Hz",
         [this] { return User().ShownText(kIdcFilterBox315) == "32 Hz" && User().ShownText(kIdcFilterBox316) == "32 Hz"; },
         {}},
        Choose(kIdcFilterCombo318, 8),
        {"see the filter the sensitivity allows", [this] { return User().ShownText(kIdcFilterBox315) == "0.32 Hz"; },
         [this, &shot] {
             shot = ScreenshotFolder() / "izlab-filter-setting.png";
             return plat::SavePngFile(User().ShownDialogPicture(), shot);
         }},
        PressEnter("OK"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(Document()->m_params.filterSetting[0], 7);
    EXPECT_EQ(Document()->m_params.filterSetting[1], 0);
}

TEST_F(ControlOptionsWindowTest, StepFunctionsRunOnTheInstrumentUnderTheirPrompt)
{
    StartProgram({"--log-states"});
    std::filesystem::path shot;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdStepFunctions, "Control > Step Functions"),
        DialogShown(kIddStep, "Step Functions"),
        Type(kIdcStepDuration, "0.5"),
        Type(kIdcStepE1, "0.2"),
        Type(kIdcStepT1, "0.6"),
        Type(kIdcStepE2, "-0.2"),
        Type(kIdcStepT2, "0.6"),
        Type(kIdcStepSegments, "3"),
        Click(kIdcStepRun, "Run"),
        DialogShown(kIddStepPrm, "Step Prompt"),
        {"see the prompt count the first step",
         [this] { return User().ShownText(kIdcPromptTotal) == "1" && StepLevels(Instrument().LogLines()) >= 2; },
         [this, &shot] {
             shot = ScreenshotFolder() / "izlab-step-prompt.png";
             return plat::SavePngFile(User().ShownDialogPicture(), shot);
         }},
        {"see the prompt close and the instrument stop",
         [this] {
             const std::vector<std::string> log = Instrument().LogLines();
             return User().TopDialogId() == kIddStep && StepLevels(log) == 4 &&
                    std::find(log.begin(), log.end(), "frame 04 00 02 00 00 00 00 00") != log.end();
         },
         {}},
        Click(plat::kIdCancel, "Cancel in Step Functions"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// Cancel keeps the mode and the run, which a save then holds whole; OK drops the run at once.
TEST_F(ControlOptionsWindowTest, StrippingModeAsksBeforeItDropsARunNeverSaved)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    const std::filesystem::path kept = Folder() / "kept.bin";
    plat::RgbImage ran;
    plat::RgbImage shown;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.3", "0.3", "-0.3", "0.1"),
        CvRun(ran),
        StrippingSwitchedOn(),
        {DataLossAsked("Cancel", CIzDoc::kStrippingModeChangeLoss), WindowReady(), Painted(shown, true)},
    }));
    std::filesystem::path shot = SaveScreenshot("izlab-stripping-mode-cancelled.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.strippingMode, 0);
    EXPECT_TRUE(shown == ran) << "the run drawn as before; see " << shot;
    failure = Perform(SaveWithCtrlS(kept));
    ASSERT_FALSE(failure) << *failure;
    CDocFile file;
    ASSERT_TRUE(ReadSaved(kept, file));
    EXPECT_EQ(file.m_fields.pointCount, 1200);

    failure = Perform(Joined({
        CvRun(ran),
        StrippingSwitchedOn(),
        {DataLossAsked("OK", CIzDoc::kStrippingModeChangeLoss), WindowReady(), Painted(shown, false),
         {"see the document titled Empty", [this] { return DocumentWindow()->Title() == "Empty"; }, {}}},
    }));
    shot = SaveScreenshot("izlab-stripping-mode-dropped.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.strippingMode, 1);
    EXPECT_EQ(Document()->m_dataParams.pointCount, 0);
}

}  // namespace

/*
 * Runs the data information and clock dialogs without a screen and checks what their fields show.
 * Each test fills the dialog object or sets the test clock, registers a script under the dialog's
 * template id, and then calls DoModal, which plays the script's steps in order. The script has to
 * be registered before DoModal and ends by pressing OK. Most expectations sit inside the script;
 * the processing test also carries the selection out in a local variable and checks it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "plot/Clock.h"
#include "plot/DataInfo.h"
#include "res/InfoDialogTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

struct SourceCase {
    int experiment, dummy, simulation, fitted;
    std::string shown;
};

TEST(DataInfo, SourceIsTheLastRuleThatApplies)
{
    // Later rules override earlier ones: with experiment and dummy both set the dummy text wins,
    // and the fitted flag turns either source into its fit form. With no flag set the field stays
    // empty.
    for (const SourceCase& c : {SourceCase{0, 0, 0, 0, ""}, SourceCase{1, 0, 0, 0, "Experiment"},
                                SourceCase{1, 1, 0, 0, "Int Dummy"}, SourceCase{0, 0, 1, 0, "Simulation"},
                                SourceCase{1, 0, 0, 1, "Exp_Fit"}, SourceCase{0, 0, 1, 1, "Sim_Fit"}}) {
        CDataInfo info;
        info.m_srcExperiment = c.experiment;
        info.m_srcInternalDummy = c.dummy;
        info.m_srcSimulation = c.simulation;
        info.m_srcFitted = c.fitted;
        TestDialogs().Script(kIddDataInfo, HeadlessDialogScript().ExpectText(kIdcInfoSource, c.shown).PressOk());
        info.DoModal();
    }
}

TEST(DataInfo, FieldsShowTheRunAndTheVersions)
{
    CDataInfo info;
    info.m_runYear = 2024;
    info.m_runMonth = 3;
    info.m_runDay = 7;
    info.m_runHour = 9;
    info.m_runMinute = 5;
    info.m_runSecond = 3;
    // The last two digits are the decimals, so 1608 reads 16.08. A ROM version of 200 shows
    // nothing, while 201 below shows 2.01.
    info.m_programVersion = 1608;
    info.m_romVersion = 200;
    info.m_model = 660;
    // Edition 3 selects the third letter, C, to follow the model number.
    info.m_edition = 3;
    info.m_fileName = "cv1.bin";
    info.m_serialNumber = "SN123";
    TestDialogs().Script(kIddDataInfo, HeadlessDialogScript()
                                           .ExpectText(kIdcInfoDate, "7-Mar-2024")
                                           .ExpectText(kIdcInfoTime, "09 : 05 : 03")
                                           .ExpectText(kIdcInfoProgramVersion, "16.08")
                                           .ExpectText(kIdcInfoRomVersion, "")
                                           .ExpectText(kIdcInfoModel, "ZOV660C")
                                           .ExpectText(kIdcInfoFileName, "cv1.bin")
                                           .ExpectText(kIdcInfoSerialNumber, "SN123")
                                           .PressOk());
    info.DoModal();

    // Values outside the normal ranges: month 13 turns the whole date into 00, edition 7 adds no
    // letter, and the model left unset shows as 0. Program version 1000 shows nothing.
    CDataInfo other;
    other.m_programVersion = 1000;
    other.m_romVersion = 201;
    other.m_runMonth = 13;
    other.m_edition = 7;
    TestDialogs().Script(kIddDataInfo, HeadlessDialogScript()
                                           .ExpectText(kIdcInfoProgramVersion, "")
                                           .ExpectText(kIdcInfoRomVersion, "2.01")
                                           .ExpectText(kIdcInfoDate, "00")
                                           .ExpectText(kIdcInfoModel, "ZOV0")
                                           .PressOk());
    other.DoModal();
}

TEST(DataInfo, ProcessingEntriesStayMarkedByTheirFlags)
{
    // List positions don't follow the flag numbers by a fixed offset: flag 7 marks item 8, flag 10
    // marks item 10 and flag 15 marks item 17. A change to the list order must keep this mapping
    // in step.
    CDataInfo info;
    info.m_procFlags[0] = 1;   // procSmoothed
    info.m_procFlags[7] = 1;   // procSemiIntegral
    info.m_procFlags[10] = 1;  // procBaseline
    info.m_procFlags[15] = 1;  // procFourier
    // Filled by reference while the dialog runs, so it must outlive DoModal.
    std::vector<int> marked;
    // The first step records the marks made when the dialog opens. The selection and double click
    // then try to change them, and the second step expects the same marks as before.
    TestDialogs().Script(kIddDataInfo, HeadlessDialogScript()
                                           .Run([&marked](plat::Dialog& d) { marked = d.SelectedItems(kIdcInfoProcessing); })
                                           .SelectItems(kIdcInfoProcessing, {1, 2})
                                           .DoubleClick(kIdcInfoProcessing, 4)
                                           .Run([&marked](plat::Dialog& d) {
                                               EXPECT_EQ(d.SelectedItems(kIdcInfoProcessing), marked);
                                           })
                                           .PressOk());
    info.DoModal();
    // Comparing with the recorded marks alone would also pass if nothing had been marked, so the
    // exact items are checked too.
    EXPECT_EQ(marked, (std::vector<int>{0, 8, 10, 17}));
}

TEST(DataInfo, NoProcessingMarksNothing)
{
    CDataInfo info;
    TestDialogs().Script(kIddDataInfo, HeadlessDialogScript()
                                           .Run([](plat::Dialog& d) {
                                               // The count and the two names pin down the list
                                               // order that the item numbers of the preceding test
                                               // rest on.
                                               EXPECT_EQ(d.ItemCount(kIdcInfoProcessing), 18);
                                               EXPECT_EQ(d.ItemText(kIdcInfoProcessing, 7), "Semi-Derivative");
                                               EXPECT_EQ(d.ItemText(kIdcInfoProcessing, 17), "Fourier Spectra");
                                               EXPECT_TRUE(d.SelectedItems(kIdcInfoProcessing).empty());
                                           })
                                           .PressOk());
    info.DoModal();
}

TEST(ClockDialog, TimeTicksTwiceASecondAndTheDateStaysPastMidnight)
{
    // One second before midnight at the year's end, so a single tick over the boundary would alter
    // day, month and year if the date were refreshed.
    TestClock().SetLocalTime({2024, 12, 31, 23, 59, 59});
    CClock clock;
    // The waits add up: after 500 ms the time is 23:59:59.5 and still shows 59, after 1000 ms it
    // is midnight, and after 2500 ms it is 1.5 seconds past, shown as 01. The date keeps the value
    // from when the dialog opened.
    TestDialogs().Script(kIddClock, HeadlessDialogScript()
                                        .ExpectText(kIdcInfoDate, "31-Dec-2024")
                                        .ExpectText(kIdcInfoTime, "23 : 59 : 59")
                                        .Run([](plat::Dialog& d) {
                                            // The period is in milliseconds; ticking at twice the
                                            // rate of the seconds keeps the shown time at most
                                            // half a second behind.
                                            EXPECT_TRUE(d.HasTimer(CClock::kTimerId));
                                            EXPECT_EQ(d.TimerPeriod(CClock::kTimerId), 500u);
                                        })
                                        .Wait(500)
                                        .ExpectText(kIdcInfoTime, "23 : 59 : 59")
                                        .Wait(500)
                                        .ExpectText(kIdcInfoTime, "00 : 00 : 00")
                                        .ExpectText(kIdcInfoDate, "31-Dec-2024")
                                        .Wait(1500)
                                        .ExpectText(kIdcInfoTime, "00 : 00 : 01")
                                        .PressOk());
    clock.DoModal();
}

}  // namespace

// Control > Run refuses a set-up that the technique's own dialog would refuse at OK (a set-up read
// from an imported text file, for one), with the dialog's prompt, and nothing starts.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/CommandRouter.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

class RunSetupRefusal : public testing::Test {
protected:
    RunSetupRefusal() { apptest::QuickCalibration(); }
    ~RunSetupRefusal() override { TestUi().Reset(); }

    // A document set up for the technique as Setup > Technique leaves it.
    std::unique_ptr<CIzDoc> DocumentFor(std::int32_t technique)
    {
        auto doc = std::make_unique<CIzDoc>();
        doc->m_params.technique = technique;
        doc->SetDefaultParameters();
        return doc;
    }

    // Control > Run through the command router, as the menu sends it.
    static void ChooseRun(CIzDoc& doc)
    {
        DocCommandTarget target(doc);
        plat::CommandRouter router;
        router.SetActiveDocument(&target);
        router.Execute(kIdRunExperiment);
    }
};

TEST_F(RunSetupRefusal, EveryTechniquesDefaultSetUpIsTakenByItsDialog)
{
    for (const std::int32_t technique :
         {TechId::CV, TechId::LSV, TechId::SCV, TechId::CA, TechId::CC, TechId::DPV, TechId::NPV, TechId::SWV,
          TechId::ACV, TechId::SHACV, TechId::IT, TechId::DPA, TechId::TPA, TechId::DDPA, TechId::DNPV, TechId::OCPT,
          TechId::SSF, TechId::STEP}) {
        const auto doc = DocumentFor(technique);
        EXPECT_EQ(doc->SetupRefusal(doc->m_params), "") << "technique " << technique;
    }
}

struct RefusedSetUp {
    const char* name;
    std::int32_t technique;
    void (*change)(ExperimentParams&);
    const char* prompt;
};

const RefusedSetUp kRefusedSetUps[] = {
    {"CV scan rate 0", TechId::CV, [](ExperimentParams& p) { p.scanRate = 0.0f; },
     "Enter a number between 1e-006 and 80."},
    {"CV scan rate NaN", TechId::CV, [](ExperimentParams& p) { p.scanRate = std::numeric_limits<float>::quiet_NaN(); },
     "Enter a number between 1e-006 and 80."},
    // The first refused value in the dialog's exchange order is the one reported.
    {"CV scan rate 0 and segments 0", TechId::CV,
     [](ExperimentParams& p) {
         p.scanRate = 0.0f;
         p.sweepSegments = 0;
     },
     "Enter a number between 1e-006 and 80."},
    {"LSV sample interval 0", TechId::LSV, [](ExperimentParams& p) { p.sampleInterval = 0.0f; }, nullptr},
};

TEST_F(RunSetupRefusal, RunRefusesWithTheDialogsPromptAndStartsNothing)
{
    for (const RefusedSetUp& c : kRefusedSetUps) {
        SCOPED_TRACE(c.name);
        const auto doc = DocumentFor(c.technique);
        c.change(doc->m_params);
        const ExperimentParams before = doc->m_params;
        const std::string refusal = doc->SetupRefusal(doc->m_params);
        ASSERT_NE(refusal, "");
        if (c.prompt != nullptr) {
            EXPECT_EQ(refusal, c.prompt);
        }

        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        ChooseRun(*doc);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, refusal);
        EXPECT_EQ(doc->m_running, 0);
        EXPECT_EQ(g_running, 0);
        // NaN is unequal to itself: compare a set-up without it.
        if (!std::isnan(before.scanRate)) {
            EXPECT_TRUE(before == doc->m_params) << "the set-up stays as it was";
        }
    }
}

TEST_F(RunSetupRefusal, ASetUpTheDialogTakesRuns)
{
    const auto doc = DocumentFor(TechId::CV);
    doc->m_dataSaved = 1;
    TestUi().Reset();
    ChooseRun(*doc);
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_EQ(doc->m_running, 1) << "the run is under way: the next paint starts it";
}

// A listing whose header the CV dialog would refuse is taken as data, and Run then refuses its
// set-up with the dialog's prompt.
TEST_F(RunSetupRefusal, AnImportedSetUpOutOfTheDialogsRangeIsRefusedAtRun)
{
    const apptest::TempFolder folder;
    std::ifstream in(test_paths::Fixtures() / "text" / "cv_lf.txt", std::ios::binary);
    std::string listing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string rate = "Scan Rate (V/s) = 0.1";
    ASSERT_NE(listing.find(rate), std::string::npos);
    listing.replace(listing.find(rate), rate.size(), "Scan Rate (V/s) = 0");
    const std::filesystem::path path = folder.Path() / "refused.txt";
    std::ofstream(path, std::ios::binary) << listing;

    const auto doc = DocumentFor(TechId::CV);
    TestUi().Reset();
    ASSERT_TRUE(doc->OnOpenDocument(path.string()));
    ASSERT_TRUE(TestUi().Messages().empty());
    ASSERT_GT(doc->m_params.pointCount, 0);
    doc->m_dataSaved = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ChooseRun(*doc);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 1e-006 and 80.");
    EXPECT_EQ(doc->m_running, 0);
}

}  // namespace

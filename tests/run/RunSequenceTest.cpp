// The run sequence before the instrument is involved: the potential window, the parameter checks
// with their exact messages, the run journal of a refused run, and the refusal of a technique
// that has no acquisition.

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/ProgramFiles.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunGlobals.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/run/RunTestSupport.h"

namespace {

// Adds a CV set-up and an error check to the engine fixture, so the engine here talks to an
// in-memory line whose transcript shows whether anything was sent.
class RunSequenceTest : public RunEngineTest {
protected:
    // The initial and final potentials take the low limit. The initial potential therefore lies
    // inside the window, and normalising does not widen it.
    void SetCv(float high, float low)
    {
        engine->m_technique = 0;
        engine->m_initE = low;
        engine->m_highE = high;
        engine->m_lowE = low;
        engine->m_finalE = low;
    }

    void ExpectOneError(const std::string& text)
    {
        // The count must hold before the first message is read. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
        EXPECT_EQ(TestUi().Messages()[0].text, text);
        EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Error);
    }
};

TEST_F(RunSequenceTest, CvWindowJustBelowTenMillivoltsIsRefusedWithTheExactText)
{
    // As floats, 0.5 - 0.49 comes to about 0.00999999, just under the 0.010 limit.
    SetCv(0.5f, 0.49f);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(engine->Run(dc), 0);
    ExpectOneError("High E and Low E should be at least 0.010V apart.");
    // An empty transcript shows that the refusal came before any traffic on the line.
    EXPECT_TRUE(line.Transcript().empty());
}

TEST_F(RunSequenceTest, CvWindowOfTwentyMillivoltsPassesTheChecks)
{
    SetCv(0.5f, 0.48f);
    // Called by hand because this test goes straight to ParameterError and leaves out Run.
    engine->NormalisePotentialWindow();
    EXPECT_EQ(engine->ParameterError(), 0);
}

TEST_F(RunSequenceTest, ParameterChecksOfTheTechniques)
{
    struct Case {
        std::int32_t technique;
        float initE, finalE, highE, lowE;
        std::int32_t error;
    };
    // The expected code depends on the technique as well as the gap. A 5 mV window gives error 2
    // for technique 0, while technique 4 refuses 0.5 mV with 3 and accepts 2 mV. Techniques 1 and
    // 6 are tried on the initial and final potentials: 5 mV apart gives 6, 100 mV passes.
    // Technique 11 passes with every potential at zero.
    for (const Case& c : {Case{0, 0.0f, 0.0f, 0.005f, 0.0f, 2}, Case{4, 0.0f, 0.0f, 0.0005f, 0.0f, 3},
                          Case{4, 0.0f, 0.0f, 0.002f, 0.0f, 0}, Case{1, 0.1f, 0.105f, 0.0f, 0.0f, 6},
                          Case{6, 0.1f, 0.2f, 0.0f, 0.0f, 0}, Case{15, 0.0f, 0.0f, 0.05f, 0.0f, 9},
                          Case{26, 0.0f, 0.0f, 0.0005f, 0.0f, 16}, Case{11, 0.0f, 0.0f, 0.0f, 0.0f, 0}}) {
        // NormalisePotentialWindow rewrites the engine's potentials, so each case starts from a
        // new engine.
        CRunEngine run;
        run.m_technique = c.technique;
        run.m_initE = c.initE;
        run.m_finalE = c.finalE;
        run.m_highE = c.highE;
        run.m_lowE = c.lowE;
        run.NormalisePotentialWindow();
        EXPECT_EQ(run.ParameterError(), c.error) << "technique " << c.technique;
    }
}

TEST_F(RunSequenceTest, ChecksOfStrippingCurrentAndStepTechniques)
{
    CRunEngine psa;
    psa.m_technique = 16;
    psa.m_depositionE = -0.5f;
    // Only 5 mV from the deposition potential.
    psa.m_finalE = -0.495f;
    EXPECT_EQ(psa.ParameterError(), 10);

    CRunEngine cpcr;
    cpcr.m_technique = 21;
    cpcr.m_current1 = 1e-6f;
    cpcr.m_current2 = 1e-6f;
    EXPECT_EQ(cpcr.ParameterError(), 11);
    // With equal currents the check stops at error 11. Setting the second to zero makes them
    // differ, so the next call gets as far as error 12.
    cpcr.m_current2 = 0.0f;
    cpcr.m_scanRate = 1e-6f;
    cpcr.m_sampleInterval = 0.5f;
    EXPECT_EQ(cpcr.ParameterError(), 12);

    CRunEngine tpa;
    tpa.m_technique = 19;
    tpa.m_incrE = 0.001f;
    // The final potential of 0.305 is 5 mV from this step potential, which gives error 14.
    tpa.m_word.SetF(RunSlot::kStepE + 2, 0.3f);
    tpa.m_finalE = 0.305f;
    EXPECT_EQ(tpa.ParameterError(), 14);
    // The test never sets m_highE, so ParameterError is not a pure query: it also stores the upper
    // potential in the engine.
    EXPECT_FLOAT_EQ(tpa.m_highE, 0.305f);

    CRunEngine hmv;
    hmv.m_technique = 13;
    hmv.m_initE = 0.0f;
    hmv.m_finalE = 0.5f;
    // The potentials are 0.5 V apart, so the refusal comes from the rotation settings. The text of
    // code 8 names both the rate and the modulation amplitude.
    hmv.m_rdeRate = 10000.0f;
    hmv.m_amplitude = 1.0f;
    EXPECT_EQ(hmv.ParameterError(), 8);
}

TEST_F(RunSequenceTest, CvWindowIsOrderedAndWidenedToTheInitialPotential)
{
    CRunEngine swapped;
    // Limits entered the wrong way round are exchanged, not refused; the initial potential of 0
    // lies between them and changes nothing.
    swapped.m_highE = -0.2f;
    swapped.m_lowE = 0.6f;
    swapped.m_initE = 0.0f;
    swapped.NormalisePotentialWindow();
    EXPECT_EQ(swapped.m_highE, 0.6f);
    EXPECT_EQ(swapped.m_lowE, -0.2f);

    CRunEngine above;
    above.m_highE = 0.5f;
    above.m_lowE = -0.5f;
    // An initial potential above the window raises the high limit from 0.5 to 0.8. The sweep then
    // starts at the top and can only go down, so the polarity changes from 1 to 0.
    above.m_initE = 0.8f;
    above.m_initPolarity = 1.0f;
    above.NormalisePotentialWindow();
    EXPECT_EQ(above.m_highE, 0.8f);
    EXPECT_EQ(above.m_initPolarity, 0.0f);
}

TEST_F(RunSequenceTest, ExpectedDurationOfACyclicVoltammogram)
{
    engine->m_technique = 0;
    // Midway between the limits, so the first segment covers 0.5 V whichever way it starts. At 0.1
    // V/s that takes 5 s, and the full 1 V window takes 10 s.
    engine->m_initE = 0.0f;
    engine->m_highE = 0.5f;
    engine->m_lowE = -0.5f;
    engine->m_scanRate = 0.1f;
    engine->m_segments = 2.0f;
    engine->m_initPolarity = 1.0f;
    engine->SetExpectedDuration();
    // One full sweep of 10 s and the first half sweep of 5 s.
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kExpectedDuration), 15.0f);
}

TEST_F(RunSequenceTest, VeryFastSweepsCutTheWindowToTenMillivolts)
{
    SetCv(0.5f, -0.5f);
    engine->m_initE = 0.123f;
    engine->m_scanRate = 6000.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The result of Run is left unchecked; what matters is that it stores the initial potential in
    // whole steps of 10 mV, 0.123 becoming 0.12.
    engine->Run(dc);
    EXPECT_FLOAT_EQ(engine->m_initE, 0.12f);

    CRunEngine negative;
    negative.m_technique = 0;
    negative.m_highE = 0.5f;
    negative.m_lowE = -0.5f;
    // A negative potential must move toward zero, to -0.12; rounding down would give -0.13.
    negative.m_initE = -0.123f;
    negative.m_scanRate = 6000.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    negative.Run(dc);
    EXPECT_FLOAT_EQ(negative.m_initE, -0.12f);
}

TEST_F(RunSequenceTest, ATechniqueWithoutAcquisitionIsRefusedBeforeTheInstrumentIsTouched)
{
    SetCv(0.5f, -0.5f);
    engine->m_technique = 3;  // Tafel
    // SetCv made the final potential equal to the initial one. Moving it 1 V away keeps the
    // potential checks from refusing the run first.
    engine->m_finalE = 0.5f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(engine->Run(dc), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_TRUE(line.Transcript().empty());
    EXPECT_EQ(g_infoQueried, 0);
}

// Points the program files at a private folder and puts a known journal there, so a test can tell
// whether the engine touched it.
class RunJournalTest : public RunSequenceTest {
protected:
    RunJournalTest()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("izlab-run-journal-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Must come before DataFile, which is asked for the journal's path in this folder.
        g_programFiles = ProgramFiles(folder, "izlab", folder);
        g_saveRetrieveData = 1;
        journal = g_programFiles.DataFile(".tmp");
        // The temporary stream is destroyed at the end of the statement, so the text is on disk
        // before the test body starts.
        std::ofstream(journal, std::ios::binary) << "previous run";
    }
    ~RunJournalTest() override
    {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string JournalText() const
    {
        // A journal that cannot be opened reads as an empty string, so a deleted file also fails
        // the comparison with the old text.
        std::ifstream in(journal, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    std::filesystem::path journal;
};

TEST_F(RunJournalTest, ARefusedRunLeavesThePreviousJournalForRetrieve)
{
    SetCv(0.5f, 0.49f);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(engine->Run(dc), 0);
    EXPECT_EQ(JournalText(), "previous run");

    // The second refusal happens later than the first: the window is now valid and the run stops
    // at the missing acquisition. The old journal must survive that too.
    SetCv(0.5f, -0.5f);
    engine->m_technique = 3;
    engine->m_finalE = 0.5f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(engine->Run(dc), 0);
    EXPECT_EQ(JournalText(), "previous run");
}

TEST_F(RunJournalTest, HeaderHoldsTheSignatureTheParametersAndZeroReservedWords)
{
    engine->m_technique = 1;
    engine->m_initE = -0.25f;
    engine->m_sensIndex = 4;
    engine->m_cycleCounts[4] = 7.0f;
    // The header is an array of 32-bit words; floats are stored as their bit patterns, hence the
    // bit_cast below.
    const auto header = engine->JournalHeader();
    EXPECT_EQ(header[0], 105u);
    EXPECT_GE(header[1], 2024u);
    EXPECT_EQ(header[7], 1u);
    EXPECT_EQ(header[37], 4u);
    EXPECT_EQ(std::bit_cast<float>(header[67]), -0.25f);
    EXPECT_EQ(std::bit_cast<float>(header[98]), 7.0f);
    // The loops count words from 1 while the array counts from 0, so words 28 to 36 are indices 27
    // to 35, just short of the sensitivity index at 37.
    for (std::size_t word = 28; word <= 37 - 1; ++word) {
        EXPECT_EQ(header[word - 1], 0u) << word;
    }
    for (std::size_t word = 160; word <= 169; ++word) {
        EXPECT_EQ(header[word - 1], 0u) << word;
    }
}

TEST_F(RunJournalTest, PointWordsGoOnlyToAnOpenJournal)
{
    // No run has opened a journal, so the word is dropped and the file on disk stays as it was.
    engine->WriteJournalWord(1.5f);
    EXPECT_EQ(JournalText(), "previous run");
}

TEST(RunErrorTexts, TwoLineAndEmptyTexts)
{
    EXPECT_STREQ(CRunEngine::RunErrorText(8),
                 "Rotation rate exceeds maximum.\nPlease check rotation rate and modulation amplitude.");
    EXPECT_STREQ(CRunEngine::RunErrorText(19), "The crystal oscillator does not work. Please check the connection,");
    // Codes without a text, zero and negative ones included, must give an empty string. A null
    // pointer would fail EXPECT_STREQ.
    for (const std::int32_t code : {4, 5, 21, 26, 27, 28, 40, 0, -1}) {
        EXPECT_STREQ(CRunEngine::RunErrorText(code), "") << code;
    }
}

}  // namespace

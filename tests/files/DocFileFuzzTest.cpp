/*
 * Writes a valid file for each of several techniques, damages copies of them at random and reads
 * each copy back. A refusal must leave an error message, and an accepted file must have a point
 * count within the capacity.
 */
#include <random>

#include "app/DocGlobals.h"
#include "DocFileTestSupport.h"

using doctest_support::DocFileTest;

// Random mutations of written files: the reader never crashes, never reads out of its arrays
// (the sanitizer build watches), and every refusal comes with a message.
TEST_F(DocFileTest, MutatedFilesAreReadOrRefusedWithAMessage)
{
    g_maxPoints = 256;
    std::vector<std::vector<std::uint8_t>> seeds;
    for (int technique : {0, 4, 8, 14, 27, 31, 39, 43}) {
        CDocFile file;
        file.m_fields.technique = technique;
        file.m_fields.pointCount = 40;
        file.m_fields.extraPointCount = 5;
        file.m_fields.srcSimulation = 1;
        file.m_fields.dualChannelData = technique % 2;
        file.m_fields.stepRate = {0, 1, 0, 1, 0, 1};
        file.m_noteCount = 1;
        file.m_noteText[0] = "note";
        file.m_overlayFiles = {"a.bin"};
        seeds.push_back(Write(file));
    }
    // The fixed seed gives the same edits in each run, so a round number in a failure message can
    // be reproduced.
    std::mt19937 random(62080);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < edits; ++k) {
            // Offsets start at 4, which leaves the signature and the version intact: the damage
            // reaches the code behind those two checks.
            const std::size_t at = 4 + random() % (bytes.size() - 4);
            switch (random() % 4) {
            case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
            case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
            case 2: bytes[at] = 0xFF; break;
            default: bytes.resize(at); break;
            }
            // A cut at offset 4 leaves four bytes, and the next edit would then take a remainder
            // by zero.
            if (bytes.size() <= 4) break;
        }
        ui.Reset();
        for (int k = 0; k < 4; ++k) ui.QueueMessageResult(plat::MessageResult::Ok);
        CDocFile file;
        const int result = Read(bytes, file, round % 2 ? 100 : 0);
        if (result == 0) {
            ++refused;
            ASSERT_FALSE(ui.Messages().empty()) << "round " << round;
            EXPECT_EQ(ui.Messages().back().caption, "Error");
        }
        if (result == 1) {
            ASSERT_GE(file.m_fields.pointCount, 0);
            ASSERT_LE(file.m_fields.pointCount, g_maxPoints);
        }
    }
    // Keeps the test meaningful: with few refusals the message check above would hardly run.
    EXPECT_GT(refused, 100);
}

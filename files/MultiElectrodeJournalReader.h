#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/ExperimentParams.h"
#include "files/JournalPlanes.h"
#include "files/RunJournalReader.h"

// Reads the run journal of a multi-electrode run after its first 32 bytes (magic, run date and
// time, technique, as in the run journal): the 740-byte header by one table, then the points of up
// to eight electrode slots, all at once or slot after slot, through the plane engine. Slot 1 is
// the Y array of the present data, slots 2 to 8 the Y arrays of channels 2 to 8; all share X.
class CMultiElectrodeJournalReader {
public:
    static constexpr std::size_t kHeaderBytes = 740;
    static constexpr std::size_t kSlots = 8;
    // The values of electrodeSequence that hold data.
    static constexpr std::int32_t kSimultaneous = 0;
    static constexpr std::int32_t kSequential = 1;

    // What a technique stores per slot: the number of values (each a plane of N / values points)
    // and how points beyond the capacity are treated.
    struct SlotLayout {
        std::size_t values;
        CJournalPlanes::Reduction reduction;
        bool operator==(const SlotLayout&) const = default;
    };

    // capacity: the points of each data array (g_maxPoints).
    CMultiElectrodeJournalReader(CRunJournalReader::WordReader read, std::int32_t capacity);

    // Bytes 32 to 739 into params; a field read twice keeps the later value.
    void ReadHeader(ExperimentParams& params);
    // Copies the fields that bytes 4 to 739 hold.
    static void CopyHeaderFields(const ExperimentParams& from, ExperimentParams& to);
    // Which of the eight slots the header switches on.
    static std::array<bool, kSlots> SlotsOn(const ExperimentParams& params);
    static SlotLayout LayoutOf(std::int32_t technique);
    // The data section of params.technique by params.electrodeSequence, with the slots of params.
    JournalData ReadData(const ExperimentParams& params);

private:
    static std::vector<float>& SlotArray(JournalData& data, std::size_t slot);
    std::vector<std::span<float>> SlotPlanes(JournalData& data, std::size_t slot, std::size_t values) const;
    void ReadSimultaneous(const SlotLayout& layout, const std::array<bool, kSlots>& on, JournalData& data);
    void ReadSequential(const SlotLayout& layout, const std::array<bool, kSlots>& on, JournalData& data);
    bool ReadBlock(CJournalPlanes& store, std::size_t values);

    CRunJournalReader::WordReader m_read;
    // The reading it shares with the run journal: points and the segment table.
    CRunJournalReader m_run;
    std::size_t m_capacity;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Where the points of a journal go: X and one or more signal planes, each a run of `capacity`
// entries of some array, and optionally a tag per point. Every journal reader stores its points
// through this one engine, which keeps them within the capacity by thinning or averaging.
class CJournalPlanes {
public:
    enum class Reduction {
        // Every k-th point offered is kept; when the planes fill, the even entries stay and k doubles.
        Thin,
        // The mean of each group of k points is kept with the X of the group's last point; when
        // the planes fill, neighbours pair into their mean (X of the second) and k doubles.
        Average,
        // Points are kept until the planes are full; the rest are dropped.
        Capacity,
    };

    // x, every plane and tags (when given) hold `capacity` entries each.
    CJournalPlanes(Reduction reduction, std::size_t capacity, std::span<float> x, std::vector<std::span<float>> planes,
                   std::span<std::int32_t> tags = {});

    // One journal point: X, one value per plane and a tag. False once no further point can be kept.
    bool Offer(float x, std::span<const float> values, std::int32_t tag = 0);
    // The points kept so far.
    std::size_t Count() const { return m_count; }
    // How many times the planes were halved.
    std::int32_t Compactions() const { return m_compactions; }

    // Moves plane q (q = 1 .. planes - 1) of `values` from q × spacing to q × count and clears what
    // lies behind the last plane. With spacing 0 the first plane is repeated: X once per plane.
    static void CloseUp(std::span<float> values, std::size_t planes, std::size_t spacing, std::size_t count);

private:
    void Store(float x, std::span<const float> values, std::int32_t tag);
    void Compact();

    Reduction m_reduction;
    std::size_t m_capacity;
    std::span<float> m_x;
    std::vector<std::span<float>> m_planes;
    std::span<std::int32_t> m_tags;
    std::vector<float> m_sums;
    std::uint64_t m_factor = 1;
    std::uint64_t m_offered = 0;
    std::size_t m_count = 0;
    std::int32_t m_compactions = 0;
};

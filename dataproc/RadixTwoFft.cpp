#include "dataproc/RadixTwoFft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Spans up to this many points (64 KiB of both parts) are done block by block in the cache.
constexpr int kBlockLevels = 13;
// Longer spans go this many at a time through tiles of kTileColumns consecutive columns.
constexpr int kGroupLevels = 4;
constexpr int kGroupRows = 1 << kGroupLevels;
constexpr int kTileColumns = 256;
// The bit reversal swaps square tiles of 2^kReversalBits x 2^kReversalBits points.
constexpr int kReversalBits = 6;
constexpr int kReversalSide = 1 << kReversalBits;

using Lanes = float __attribute__((vector_size(16)));
constexpr int kLanes = 4;

// The twiddle recurrence of one span: w(m + 1) from w(m), in double precision.
struct Rotation {
    double wpr = 0.0;
    double wpi = 0.0;
};

Rotation RotationOfSpan(int span)
{
    const double theta = 6.28318530717959 / span;
    const double sinHalf = std::sin(0.5 * theta);
    return {-2.0 * sinHalf * sinHalf, std::sin(theta)};
}

struct Twiddle {
    double wr = 1.0;
    double wi = 0.0;

    void Advance(const Rotation& r)
    {
        const double previous = wr;
        wr = wr * r.wpr - wi * r.wpi + wr;
        wi = wi * r.wpr + previous * r.wpi + wi;
    }
};

int Log2(int n)
{
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;
    return bits;
}

int ReverseBits(int value, int bits)
{
    int reversed = 0;
    for (int b = 0; b < bits; ++b) {
        reversed = (reversed << 1) | (value & 1);
        value >>= 1;
    }
    return reversed;
}

// x[i] and x[j] for i < j = reverse(i) swapped, one element at a time.
void ReverseOrderBySwaps(float* re, float* im, int n)
{
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
}

// The same permutation by tiles: an index is (a, b, c) with a and c of kReversalBits bits each;
// its reverse is (reverse c, reverse b, reverse a), so tile b goes whole to tile reverse(b), row
// and column swapped and reversed. Rows of a tile are consecutive in memory.
class TiledReversal {
public:
    explicit TiledReversal(int bits) : m_middleBits(bits - 2 * kReversalBits)
    {
        for (int k = 0; k < kReversalSide; ++k)
            m_reversed[k] = ReverseBits(k, kReversalBits);
    }

    void Apply(float* x) const
    {
        for (int b = 0; b < (1 << m_middleBits); ++b) {
            const int rb = ReverseBits(b, m_middleBits);
            if (rb < b)
                continue;
            Gather(x, b, m_first);
            if (rb != b)
                Gather(x, rb, m_second);
            Scatter(m_first, x, rb);
            if (rb != b)
                Scatter(m_second, x, b);
        }
    }

private:
    std::size_t Index(int row, int middle, int column) const
    {
        return (static_cast<std::size_t>(row) << (m_middleBits + kReversalBits)) |
               (static_cast<std::size_t>(middle) << kReversalBits) | static_cast<std::size_t>(column);
    }

    void Gather(const float* x, int middle, std::vector<float>& tile) const
    {
        for (int row = 0; row < kReversalSide; ++row)
            std::memcpy(&tile[static_cast<std::size_t>(row) * kReversalSide], x + Index(row, middle, 0),
                        kReversalSide * sizeof(float));
    }

    // Element (a, c) of the tile goes to row reverse(c), column reverse(a) of tile `middle`.
    void Scatter(const std::vector<float>& tile, float* x, int middle) const
    {
        for (int row = 0; row < kReversalSide; ++row) {
            float* out = x + Index(row, middle, 0);
            const int c = m_reversed[row];
            for (int column = 0; column < kReversalSide; ++column)
                out[column] = tile[static_cast<std::size_t>(m_reversed[column]) * kReversalSide + c];
        }
    }

    int m_middleBits;
    std::array<int, kReversalSide> m_reversed{};
    mutable std::vector<float> m_first = std::vector<float>(kReversalSide * kReversalSide);
    mutable std::vector<float> m_second = std::vector<float>(kReversalSide * kReversalSide);
};

void ReverseOrder(float* re, float* im, int n)
{
    const int bits = Log2(n);
    if (bits < 2 * kReversalBits) {
        ReverseOrderBySwaps(re, im, n);
        return;
    }
    const TiledReversal reversal(bits);
    reversal.Apply(re);
    reversal.Apply(im);
}

Lanes LoadLanes(const float* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void StoreLanes(float* p, Lanes v)
{
    std::memcpy(p, &v, sizeof v);
}

inline void Butterfly(float& reI, float& imI, float& reJ, float& imJ, float wr, float wi)
{
    const float tempRe = wr * reJ - wi * imJ;
    const float tempIm = wr * imJ + wi * reJ;
    reJ = reI - tempRe;
    imJ = imI - tempIm;
    reI += tempRe;
    imI += tempIm;
}

// Butterflies between (reI, imI)[m] and (reJ, imJ)[m] with twiddle (wr, wi)[m], m in [0, count).
void Butterflies(float* reI, float* imI, float* reJ, float* imJ, const float* wr, const float* wi, int count)
{
    int m = 0;
    for (; m + kLanes <= count; m += kLanes) {
        const Lanes wrf = LoadLanes(wr + m);
        const Lanes wif = LoadLanes(wi + m);
        const Lanes rj = LoadLanes(reJ + m);
        const Lanes ij = LoadLanes(imJ + m);
        const Lanes ri = LoadLanes(reI + m);
        const Lanes ii = LoadLanes(imI + m);
        const Lanes tempRe = wrf * rj - wif * ij;
        const Lanes tempIm = wrf * ij + wif * rj;
        StoreLanes(reJ + m, ri - tempRe);
        StoreLanes(imJ + m, ii - tempIm);
        StoreLanes(reI + m, ri + tempRe);
        StoreLanes(imI + m, ii + tempIm);
    }
    for (; m < count; ++m)
        Butterfly(reI[m], imI[m], reJ[m], imJ[m], wr[m], wi[m]);
}

// The spans too short for the lanes, over one block.
void ShortSpans(float* re, float* im, int blockSize, const float* wr, const float* wi)
{
    for (int half = 1; half < kLanes && 2 * half <= blockSize; half <<= 1) {
        const float* spanWr = wr + half - 1;
        const float* spanWi = wi + half - 1;
        for (int start = 0; start < blockSize; start += 2 * half)
            for (int m = 0; m < half; ++m)
                Butterfly(re[start + m], im[start + m], re[start + half + m], im[start + half + m], spanWr[m],
                          spanWi[m]);
    }
}

// Spans 2 .. blockSize, one block after the other. The twiddles of span 2h sit at [h - 1, 2h - 1).
void TransformBlocks(float* re, float* im, int n, int blockSize)
{
    std::vector<float> wr(static_cast<std::size_t>(blockSize));
    std::vector<float> wi(static_cast<std::size_t>(blockSize));
    for (int span = 2; span <= blockSize; span <<= 1) {
        const Rotation rotation = RotationOfSpan(span);
        Twiddle w;
        for (int m = 0; m < span / 2; ++m) {
            wr[span / 2 - 1 + m] = static_cast<float>(w.wr);
            wi[span / 2 - 1 + m] = static_cast<float>(w.wi);
            w.Advance(rotation);
        }
    }
    for (int block = 0; block < n; block += blockSize) {
        ShortSpans(re + block, im + block, blockSize, wr.data(), wi.data());
        for (int span = 2 * kLanes; span <= blockSize; span <<= 1) {
            const int half = span / 2;
            const float* spanWr = wr.data() + half - 1;
            const float* spanWi = wi.data() + half - 1;
            for (int start = block; start < block + blockSize; start += span)
                Butterflies(re + start, im + start, re + start + half, im + start + half, spanWr, spanWi, half);
        }
    }
}

// `levels` consecutive spans, the first of half `stride`: with rows t = 0 .. 2^levels - 1 at
// stride `stride`, the span of half stride * 2^j pairs row t with row t + 2^j, and its twiddle at a
// column m is w(q * stride + m), q = t mod 2^j. The twiddles of each span are its recurrence cut
// into 2^j chains that run along the columns side by side.
class SpanGroup {
public:
    SpanGroup(float* re, float* im, int n, int stride, int levels)
        : m_re(re), m_im(im), m_n(n), m_stride(stride), m_levels(levels), m_rows(1 << levels),
          m_columns(std::min(kTileColumns, stride))
    {
        StartChains();
    }

    void Apply()
    {
        for (int column = 0; column < m_stride; column += m_columns) {
            FillTwiddles();
            for (long long base = 0; base < m_n; base += 1LL * m_stride * m_rows)
                TransformTile(static_cast<std::size_t>(base) + static_cast<std::size_t>(column));
        }
    }

private:
    // Chain q of span j starts at w(q * stride): each span's recurrence run once, the spans of the
    // group side by side (span j needs 2^j chains; those with no chain q left drop out).
    void StartChains()
    {
        std::array<Twiddle, kGroupLevels> running{};
        for (int j = 0; j < m_levels; ++j) {
            m_rotations[j] = RotationOfSpan(m_stride << (j + 1));
            for (int q = 0; q < (1 << j); ++q)
                m_chainLevels[ChainIndex(j, q)] = j;
        }
        for (int q = 0, first = 0; q < (1 << (m_levels - 1)); ++q) {
            while ((1 << first) <= q)
                ++first;
            for (int j = first; j < m_levels; ++j)
                m_chains[ChainIndex(j, q)] = running[j];
            for (int m = 0; m < m_stride; ++m)
                for (int j = first; j < m_levels; ++j)
                    running[j].Advance(m_rotations[j]);
        }
    }

    static int ChainIndex(int level, int q) { return (1 << level) - 1 + q; }

    // The next m_columns twiddles of every chain, as floats; the chains advance side by side.
    void FillTwiddles()
    {
        const int chains = m_rows - 1;
        for (int m = 0; m < m_columns; ++m) {
            for (int c = 0; c < chains; ++c) {
                Twiddle& w = m_chains[c];
                m_wr[static_cast<std::size_t>(c) * kTileColumns + m] = static_cast<float>(w.wr);
                m_wi[static_cast<std::size_t>(c) * kTileColumns + m] = static_cast<float>(w.wi);
                w.Advance(m_rotations[m_chainLevels[c]]);
            }
        }
    }

    float* TwiddleRow(std::vector<float>& table, int level, int q)
    {
        return table.data() + static_cast<std::size_t>(ChainIndex(level, q)) * kTileColumns;
    }

    // The rows of one tile copied out, every span of the group applied, and copied back.
    void TransformTile(std::size_t first)
    {
        const std::size_t rowBytes = static_cast<std::size_t>(m_columns) * sizeof(float);
        for (int t = 0; t < m_rows; ++t) {
            const std::size_t at = first + static_cast<std::size_t>(t) * static_cast<std::size_t>(m_stride);
            std::memcpy(TileRow(m_tileRe, t), m_re + at, rowBytes);
            std::memcpy(TileRow(m_tileIm, t), m_im + at, rowBytes);
        }
        for (int j = 0; j < m_levels; ++j) {
            const int pair = 1 << j;
            for (int group = 0; group < m_rows; group += 2 * pair) {
                for (int q = 0; q < pair; ++q) {
                    const int t = group + q;
                    Butterflies(TileRow(m_tileRe, t), TileRow(m_tileIm, t), TileRow(m_tileRe, t + pair),
                                TileRow(m_tileIm, t + pair), TwiddleRow(m_wr, j, q), TwiddleRow(m_wi, j, q),
                                m_columns);
                }
            }
        }
        for (int t = 0; t < m_rows; ++t) {
            const std::size_t at = first + static_cast<std::size_t>(t) * static_cast<std::size_t>(m_stride);
            std::memcpy(m_re + at, TileRow(m_tileRe, t), rowBytes);
            std::memcpy(m_im + at, TileRow(m_tileIm, t), rowBytes);
        }
    }

    static float* TileRow(std::vector<float>& tile, int t)
    {
        return tile.data() + static_cast<std::size_t>(t) * kTileColumns;
    }

    float* m_re;
    float* m_im;
    int m_n;
    int m_stride;
    int m_levels;
    int m_rows;
    int m_columns;
    std::array<Rotation, kGroupLevels> m_rotations{};
    std::array<Twiddle, kGroupRows - 1> m_chains{};
    std::array<int, kGroupRows - 1> m_chainLevels{};
    std::vector<float> m_wr = std::vector<float>((kGroupRows - 1) * kTileColumns);
    std::vector<float> m_wi = std::vector<float>((kGroupRows - 1) * kTileColumns);
    std::vector<float> m_tileRe = std::vector<float>(kGroupRows * kTileColumns);
    std::vector<float> m_tileIm = std::vector<float>(kGroupRows * kTileColumns);
};

}  // namespace

void RadixTwoFft(float* re, float* im, int n)
{
    if (n < 2)
        return;
    ReverseOrder(re, im, n);
    const int levels = Log2(n);
    const int blockLevels = std::min(levels, kBlockLevels);
    TransformBlocks(re, im, n, 1 << blockLevels);
    for (int level = blockLevels; level < levels; level += kGroupLevels) {
        SpanGroup group(re, im, n, 1 << level, std::min(kGroupLevels, levels - level));
        group.Apply();
    }
}

#pragma once

#include <cstddef>
#include <vector>

// The complex transform of n = 2^k points in double precision, held as separate real and imaginary
// arrays, for convolutions of long sequences. The points are taken as a rows x columns table
// (index row x columns + column): each column is transformed, turned by its twiddles, then each
// row; so every pass works on pieces that fit the cache, and the pieces are shared out over the
// worker threads. The spectrum is left in the table's order (bin r + rows x c at position
// r x columns + c), not the natural one: a product of two spectra does not mind, and Inverse
// takes that order back to the natural one.
class FourStepFft {
public:
    explicit FourStepFft(std::size_t n);

    std::size_t Size() const { return m_rows * m_columns; }

    // Forward transform (e^(-i...)) in place, natural order to table order.
    void Forward(double* re, double* im) const;
    // Inverse transform (e^(+i...), without the division by n) in place, table order to natural.
    void Inverse(double* re, double* im) const;

    // The position in table order of the bin n - k (modulo n), k the bin at `position`.
    std::size_t MirrorPosition(std::size_t position) const;

    // One transform of a power-of-two length small enough for the cache.
    class Line {
    public:
        explicit Line(std::size_t n);
        std::size_t Size() const { return m_n; }
        void Forward(double* re, double* im) const;
        // The inverse through the forward one: swapping the parts conjugates and swaps back.
        void Inverse(double* re, double* im) const { Forward(im, re); }

    private:
        void OneSpan(double* re, double* im, std::size_t half) const;
        void TwoSpans(double* re, double* im, std::size_t half) const;

        std::size_t m_n;
        std::vector<std::size_t> m_swaps;  // pairs of bit-reversed positions
        std::vector<double> m_wr;          // e^(-2 pi i m / 2h) of span 2h at [h - 1, 2h - 1)
        std::vector<double> m_wi;
    };

private:
    enum class Direction { Forward, Inverse };

    void Columns(double* re, double* im, Direction direction) const;
    void Rows(double* re, double* im, Direction direction) const;
    // e^(-2 pi i e / n) for 0 <= e < n, from two tables of about sqrt(n) entries each.
    void Twiddle(std::size_t e, double& wr, double& wi) const;

    std::size_t m_rowBits;
    std::size_t m_columnBits;
    std::size_t m_rows;
    std::size_t m_columns;
    std::size_t m_lowBits;
    Line m_columnLine;  // the transform along a column: m_rows points
    Line m_rowLine;     // along a row: m_columns points
    std::vector<double> m_lowRe, m_lowIm, m_highRe, m_highIm;
};

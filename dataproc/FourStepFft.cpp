#include "dataproc/FourStepFft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/WorkerPool.h"

namespace {

// Columns gathered side by side per pass: one cache line of doubles from each row.
constexpr std::size_t kBlockColumns = 8;

std::size_t Log2(std::size_t n)
{
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < n)
        ++bits;
    return bits;
}

// Calls work(first, last) over [0, count) cut into pieces, on all the worker threads.
template <typename Work>
void InParts(std::size_t count, const Work& work)
{
    const std::size_t parts = std::min<std::size_t>(count, 4 * plat::Workers().Threads());
    if (parts <= 1) {
        work(std::size_t{0}, count);
        return;
    }
    plat::Workers().Run(static_cast<std::int64_t>(parts), [&](std::int64_t part) {
        const auto p = static_cast<std::size_t>(part);
        work(count * p / parts, count * (p + 1) / parts);
    });
}

}  // namespace

FourStepFft::Line::Line(std::size_t n) : m_n(n), m_wr(n > 1 ? n - 1 : 0), m_wi(n > 1 ? n - 1 : 0)
{
    const std::size_t bits = Log2(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t reversed = 0;
        for (std::size_t b = 0; b < bits; ++b)
            reversed |= ((i >> b) & 1) << (bits - 1 - b);
        if (i < reversed) {
            m_swaps.push_back(i);
            m_swaps.push_back(reversed);
        }
    }
    for (std::size_t half = 1; half < n; half <<= 1) {
        for (std::size_t m = 0; m < half; ++m) {
            const double angle = -std::numbers::pi * static_cast<double>(m) / static_cast<double>(half);
            m_wr[half - 1 + m] = std::cos(angle);
            m_wi[half - 1 + m] = std::sin(angle);
        }
    }
}

void FourStepFft::Line::Forward(double* re, double* im) const
{
    for (std::size_t s = 0; s < m_swaps.size(); s += 2) {
        std::swap(re[m_swaps[s]], re[m_swaps[s + 1]]);
        std::swap(im[m_swaps[s]], im[m_swaps[s + 1]]);
    }
    // Spans 2 and 4 together: their twiddles are 1 and -i.
    if (m_n >= 4) {
        for (std::size_t k = 0; k < m_n; k += 4) {
            const double ar = re[k] + re[k + 1], ai = im[k] + im[k + 1];
            const double br = re[k] - re[k + 1], bi = im[k] - im[k + 1];
            const double cr = re[k + 2] + re[k + 3], ci = im[k + 2] + im[k + 3];
            const double dr = re[k + 2] - re[k + 3], di = im[k + 2] - im[k + 3];
            re[k] = ar + cr;
            im[k] = ai + ci;
            re[k + 2] = ar - cr;
            im[k + 2] = ai - ci;
            re[k + 1] = br + di;
            im[k + 1] = bi - dr;
            re[k + 3] = br - di;
            im[k + 3] = bi + dr;
        }
    } else if (m_n == 2) {
        const double r = re[1], i = im[1];
        re[1] = re[0] - r;
        im[1] = im[0] - i;
        re[0] += r;
        im[0] += i;
    }
    std::size_t half = 4;
    for (; 4 * half <= m_n; half <<= 2)
        TwoSpans(re, im, half);
    if (half < m_n)
        OneSpan(re, im, half);
}

// The butterflies of span 2h: x(m) and x(m + h) with the twiddle w(m) of that span.
void FourStepFft::Line::OneSpan(double* re, double* im, std::size_t half) const
{
    const double* __restrict wr = m_wr.data() + half - 1;
    const double* __restrict wi = m_wi.data() + half - 1;
    for (std::size_t start = 0; start < m_n; start += 2 * half) {
        double* __restrict reI = re + start;
        double* __restrict imI = im + start;
        double* __restrict reJ = re + start + half;
        double* __restrict imJ = im + start + half;
        for (std::size_t m = 0; m < half; ++m) {
            const double tr = wr[m] * reJ[m] - wi[m] * imJ[m];
            const double ti = wr[m] * imJ[m] + wi[m] * reJ[m];
            reJ[m] = reI[m] - tr;
            imJ[m] = imI[m] - ti;
            reI[m] += tr;
            imI[m] += ti;
        }
    }
}

// Spans 2h and 4h in one pass over each group of 4h points: the same butterflies with the same
// twiddles as two passes, so the same results, with half the trips through the points. The second
// span's twiddle at m + h is its twiddle at m turned by -i.
void FourStepFft::Line::TwoSpans(double* re, double* im, std::size_t half) const
{
    const double* __restrict w1r = m_wr.data() + half - 1;
    const double* __restrict w1i = m_wi.data() + half - 1;
    const double* __restrict w2r = m_wr.data() + 2 * half - 1;
    const double* __restrict w2i = m_wi.data() + 2 * half - 1;
    for (std::size_t start = 0; start < m_n; start += 4 * half) {
        double* __restrict r0 = re + start;
        double* __restrict i0 = im + start;
        double* __restrict r1 = r0 + half;
        double* __restrict i1 = i0 + half;
        double* __restrict r2 = r1 + half;
        double* __restrict i2 = i1 + half;
        double* __restrict r3 = r2 + half;
        double* __restrict i3 = i2 + half;
        for (std::size_t m = 0; m < half; ++m) {
            const double ar = w1r[m] * r1[m] - w1i[m] * i1[m];
            const double ai = w1r[m] * i1[m] + w1i[m] * r1[m];
            const double br = w1r[m] * r3[m] - w1i[m] * i3[m];
            const double bi = w1r[m] * i3[m] + w1i[m] * r3[m];
            const double u0r = r0[m] + ar, u0i = i0[m] + ai;
            const double u1r = r0[m] - ar, u1i = i0[m] - ai;
            const double u2r = r2[m] + br, u2i = i2[m] + bi;
            const double u3r = r2[m] - br, u3i = i2[m] - bi;
            const double cr = w2r[m] * u2r - w2i[m] * u2i;
            const double ci = w2r[m] * u2i + w2i[m] * u2r;
            // (w2 x -i) x u3
            const double vr = w2i[m];
            const double vi = -w2r[m];
            const double dr = vr * u3r - vi * u3i;
            const double di = vr * u3i + vi * u3r;
            r0[m] = u0r + cr;
            i0[m] = u0i + ci;
            r2[m] = u0r - cr;
            i2[m] = u0i - ci;
            r1[m] = u1r + dr;
            i1[m] = u1i + di;
            r3[m] = u1r - dr;
            i3[m] = u1i - di;
        }
    }
}

FourStepFft::FourStepFft(std::size_t n)
    : m_rowBits(Log2(n) / 2), m_columnBits(Log2(n) - m_rowBits), m_rows(std::size_t{1} << m_rowBits),
      m_columns(std::size_t{1} << m_columnBits), m_lowBits((Log2(n) + 1) / 2),
      m_columnLine(m_rows), m_rowLine(m_columns)
{
    const std::size_t low = std::size_t{1} << m_lowBits;
    const std::size_t high = (n + low - 1) / low;
    const auto fill = [n](std::vector<double>& re, std::vector<double>& im, std::size_t count, std::size_t step) {
        re.resize(count);
        im.resize(count);
        for (std::size_t e = 0; e < count; ++e) {
            const double angle = -2.0 * std::numbers::pi * static_cast<double>(e * step) / static_cast<double>(n);
            re[e] = std::cos(angle);
            im[e] = std::sin(angle);
        }
    };
    fill(m_lowRe, m_lowIm, low, 1);
    fill(m_highRe, m_highIm, high, low);
}

void FourStepFft::Twiddle(std::size_t e, double& wr, double& wi) const
{
    const std::size_t lo = e & ((std::size_t{1} << m_lowBits) - 1);
    const std::size_t hi = e >> m_lowBits;
    wr = m_lowRe[lo] * m_highRe[hi] - m_lowIm[lo] * m_highIm[hi];
    wi = m_lowRe[lo] * m_highIm[hi] + m_lowIm[lo] * m_highRe[hi];
}

std::size_t FourStepFft::MirrorPosition(std::size_t position) const
{
    // Shifts and masks: every length here is a power of two.
    const std::size_t n = Size();
    const std::size_t bin = (position >> m_columnBits) | ((position & (m_columns - 1)) << m_rowBits);
    const std::size_t mirror = (n - bin) & (n - 1);
    return ((mirror & (m_rows - 1)) << m_columnBits) | (mirror >> m_rowBits);
}

void FourStepFft::Forward(double* re, double* im) const
{
    Columns(re, im, Direction::Forward);
    Rows(re, im, Direction::Forward);
}

void FourStepFft::Inverse(double* re, double* im) const
{
    Rows(re, im, Direction::Inverse);
    Columns(re, im, Direction::Inverse);
}

void FourStepFft::Rows(double* re, double* im, Direction direction) const
{
    InParts(m_rows, [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            double* rowRe = re + row * m_columns;
            double* rowIm = im + row * m_columns;
            if (direction == Direction::Forward)
                m_rowLine.Forward(rowRe, rowIm);
            else
                m_rowLine.Inverse(rowRe, rowIm);
        }
    });
}

// Blocks of columns copied out row by row, each column transformed as one line, the twiddle of
// row r and column c (e^(-/+2 pi i r c / n)) applied on the side of the rows' transform, and
// copied back.
void FourStepFft::Columns(double* re, double* im, Direction direction) const
{
    const std::size_t width = std::min(kBlockColumns, m_columns);
    const std::size_t blocks = m_columns / width;
    InParts(blocks, [&](std::size_t first, std::size_t last) {
        std::vector<double> blockRe(width * m_rows);
        std::vector<double> blockIm(width * m_rows);
        for (std::size_t block = first; block < last; ++block) {
            const std::size_t column0 = block * width;
            for (std::size_t r = 0; r < m_rows; ++r) {
                for (std::size_t b = 0; b < width; ++b) {
                    blockRe[b * m_rows + r] = re[r * m_columns + column0 + b];
                    blockIm[b * m_rows + r] = im[r * m_columns + column0 + b];
                }
            }
            for (std::size_t b = 0; b < width; ++b) {
                double* lineRe = blockRe.data() + b * m_rows;
                double* lineIm = blockIm.data() + b * m_rows;
                const std::size_t column = column0 + b;
                if (direction == Direction::Forward) {
                    m_columnLine.Forward(lineRe, lineIm);
                    for (std::size_t r = 1; r < m_rows; ++r) {
                        double wr = 0.0, wi = 0.0;
                        Twiddle(r * column, wr, wi);
                        const double x = lineRe[r];
                        lineRe[r] = x * wr - lineIm[r] * wi;
                        lineIm[r] = x * wi + lineIm[r] * wr;
                    }
                } else {
                    for (std::size_t r = 1; r < m_rows; ++r) {
                        double wr = 0.0, wi = 0.0;
                        Twiddle(r * column, wr, wi);
                        const double x = lineRe[r];
                        lineRe[r] = x * wr + lineIm[r] * wi;
                        lineIm[r] = lineIm[r] * wr - x * wi;
                    }
                    m_columnLine.Inverse(lineRe, lineIm);
                }
            }
            for (std::size_t r = 0; r < m_rows; ++r) {
                for (std::size_t b = 0; b < width; ++b) {
                    re[r * m_columns + column0 + b] = blockRe[b * m_rows + r];
                    im[r * m_columns + column0 + b] = blockIm[b * m_rows + r];
                }
            }
        }
    });
}

#include "dataproc/CausalConvolution.h"

#include <algorithm>
#include <complex>
#include <cstdint>
#include <memory>

#include "dataproc/FourStepFft.h"
#include "platform/WorkerPool.h"

namespace {

// Calls work(first, last) over [0, count) in pieces on all the worker threads; the pieces are
// what first touches the fresh transform arrays, so that cost is shared out too.
template <typename Work>
void InParts(std::size_t count, const Work& work)
{
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    const std::size_t parts = (count + kPiece - 1) / kPiece;
    plat::Workers().Run(static_cast<std::int64_t>(parts), [&](std::int64_t part) {
        const std::size_t first = static_cast<std::size_t>(part) * kPiece;
        work(first, std::min(count, first + kPiece));
    });
}

// With z = kernel + i data transformed, bin k holds K + iD with K(n - k) = conj K(k) and the same
// for D, so K(k) = (z(k) + conj z(n - k)) / 2 and D(k) = (z(k) - conj z(n - k)) / 2i. Their
// product goes to bin k and its conjugate to bin n - k: the inverse is then real.
void MultiplyTheTwoSpectra(const FourStepFft& fft, double* re, double* im)
{
    InParts(fft.Size(), [&](std::size_t first, std::size_t last) {
        for (std::size_t p = first; p < last; ++p) {
            const std::size_t q = fft.MirrorPosition(p);
            if (q < p)
                continue;
            const std::complex<double> a(re[p], im[p]);
            const std::complex<double> b = std::conj(std::complex<double>(re[q], im[q]));
            const std::complex<double> kernel = 0.5 * (a + b);
            const std::complex<double> data = (a - b) * std::complex<double>(0.0, -0.5);
            const std::complex<double> product = kernel * data;
            re[p] = product.real();
            im[p] = product.imag();
            re[q] = product.real();
            im[q] = -product.imag();
        }
    });
}

}  // namespace

void CausalConvolution(const float* kernel, const float* data, std::size_t length, double scale, float* out)
{
    if (length == 0)
        return;
    std::size_t n = 2;
    while (n < 2 * length - 1)
        n <<= 1;
    const FourStepFft fft(n);
    const auto re = std::make_unique_for_overwrite<double[]>(n);
    const auto im = std::make_unique_for_overwrite<double[]>(n);
    InParts(n, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            re[i] = i < length ? kernel[i] : 0.0;
            im[i] = i < length ? data[i] : 0.0;
        }
    });
    fft.Forward(re.get(), im.get());
    MultiplyTheTwoSpectra(fft, re.get(), im.get());
    fft.Inverse(re.get(), im.get());
    const double factor = scale / static_cast<double>(n);
    InParts(length, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            out[i] = static_cast<float>(re[i] * factor);
    });
}

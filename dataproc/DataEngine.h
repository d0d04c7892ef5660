#pragma once

#include <array>
#include <functional>
#include <optional>

#include "dataproc/DataEngineState.h"
#include "dataproc/MatrixAlgebra.h"
#include "dataproc/WorkArray.h"

// The numeric engine of data processing, the analyses, the plot preparation and the listing.
// A caller builds one as a local for one job: Init, copy data and settings into the public members,
// run operations on point ranges [start, end), read the results, Release. The engine never sees the
// document; its capacity (the document's data-length limit) is handed to the constructor.
//
// Ranges that fall outside the work arrays, or are shorter than an operation needs, leave the data
// unchanged. Point data are 32-bit floats; regressions work in double precision.
class CDataEngine : public CDataEngineState {
public:
    static constexpr int kLsTableSize = 49;  // least-squares weights for windows up to 49 points
    static constexpr int kLsCentre = 24;

    explicit CDataEngine(int maxPoints);

    // Sets every setting to its default and obtains five zeroed work arrays of the capacity;
    // false when the memory cannot be had (the caller abandons its command).
    bool Init();
    void Release();

    void LinearRegression(int start, int end);

    // Least-squares (Gram polynomial) convolution: smoothing and derivatives, ends included.
    void Smooth(int start, int end);
    void Derivative(int start, int end);
    // m_re[start, end) from m_y with window m_lsPoints and order m_order; false when the window
    // cannot be formed (range too short, window above 49 points, order too high for the window).
    bool LsConvolve(int start, int end);
    void SmoothEnds(int start, int end);
    void SmoothTail(int start, int end);
    // The weights of half width m, degree n and derivative s, built again only when one of the
    // three differs from the last build (a listing searches every segment with the same window).
    void FillLsTable(int m, int n, int s);
    static float LsWeight(int i, int t, int m, int n, int s);
    static float GramPolynomial(int i, int m, int k, int s);
    static long double GenFactorial(int a, int b);

    // Frequency-domain operations. FFT transforms m_re/m_im[0, n) in place, n a power of two.
    void FFT(int n);
    void FftSmooth(int start, int end);
    void BandPass(int count, int bin);
    void FftInterpolate(int start, int end, int factor);
    void FourierSpectrum(int start, int end);
    void NotchFilter(int start, int end);

    void Integrate(int start, int end);
    void Convolve(int start, int end);
    void SemiIntegral(int start, int end);
    void FftSemiIntegral(int start, int end);
    void MathOperation(int op);

    // Baseline polynomials through the fit points m_re/m_im[0, m_fitPoints), in double precision;
    // m_coeffs receives the power-basis coefficients and m_aux the baseline at m_x[0, m_count).
    // Orders above kMaxFitOrder are taken as kMaxFitOrder.
    static constexpr int kMaxFitOrder = 29;
    // Indexed from 1 to order + 1, as the shared matrix routines are.
    using Matrix = SquareMatrix<kMaxFitOrder + 2>;
    using Vector = MatrixVector<kMaxFitOrder + 2>;
    using Coefficients = std::array<double, kCoefficients>;
    void FitOrthogonalPolynomial(int n, int order);
    void FitBestExactPolynomial();
    void EvaluatePolynomial();
    double RelativeSquareError(const Coefficients& coeffs) const;
    // The polynomial of order k through the k + 1 points x[1..k+1], y[1..k+1] (normal equations of
    // the Vandermonde matrix).
    static void SolveExactPolynomial(int k, const Vector& x, const Vector& y, Coefficients& coeffs);
    // Inverts a[1..size][1..size] in place.
    static void InvertMatrix(Matrix& a, int size);
    static void GaussJordan(Matrix& a, int size);
    static void MultiplyMatrixVector(const Matrix& a, const Vector& v, Vector& out, int size);

    // Peak search; results in m_peaks and m_peakCount.
    void FindPeaks(int start, int end);
    void FindPeaksByWidth(int start, int end);
    int FindLeftFoot(int from, int limit, bool rising) const;
    int FindRightFoot(int from, int limit, bool rising) const;
    // Measure between the feet against the baseline lines already set, for maxima or minima as the
    // last search decided; false when no point of the curve lies on the peak side of the baseline
    // (there is no peak to measure).
    bool MeasurePeak();
    bool MeasurePeakTangent();
    bool MeasureWave();

    // Work arrays.
    CWorkArray m_x{CWorkArray::Reuse::Kept};
    CWorkArray m_y{CWorkArray::Reuse::Kept};
    CWorkArray m_re{CWorkArray::Reuse::Kept};
    CWorkArray m_im{CWorkArray::Reuse::Kept};
    CWorkArray m_aux{CWorkArray::Reuse::Kept};
    // Cell (t + 24, i + 24): weight of the point at offset i when the fit is evaluated at offset t.
    std::array<std::array<float, kLsTableSize>, kLsTableSize> m_lsTable{};

private:
    struct Trend {
        float start = 0.0f;  // mean of the first points
        float slope = 0.0f;  // per point
    };

    bool RangeFits(int start, int end) const;

    // (m, n, s) of the weights m_lsTable holds; none after Init.
    std::optional<std::array<int, 3>> m_lsTableBuilt;

    // Least-squares helpers.
    int LsHalfWidth(int length) const;
    void ConvolveEnds(int start, int end, int m, bool head, bool tail);

    // FFT helpers.
    static long long TransformLength(int points);
    bool TransformFits(long long length) const;
    Trend DetrendIntoTransform(int start, int end, int n);
    void InverseTransform(int n);
    float TimeStep() const;
    void ZeroBins(int from, int to, int n);
    void FilterSpectrum(int start, int end, const std::function<void(int size)>& filter);
    void ZeroBandWithMirror(int n, float lowFrequency, float highFrequency);
    void RestoreTrend(int start, int end, const Trend& trend);

    // Baseline helpers.
    int FitPointCount() const;

    // Integration helpers.
    // Ranges up to this many points are semi-integrated by the direct sum, longer ones by the transform.
    static constexpr int kDirectSemiIntegralPoints = 128;
    void DirectSemiIntegral(int start, int length, float scale);
    void ConvolveWithKernelSpectrum(int n, bool divide);

    // Peak helpers.
    bool DecidePolarity(int choice);
    bool IsCandidate(const float* slope, int i, int halfWindow) const;
    static float LineAt(float x1, float y1, float x2, float y2, float x);
    float FootLineAt(float x) const;
    float TangentLineAt(float x) const;
    float TangentSlopeAt(int index, bool xFalls) const;
    float HeightAt(int index) const;
    float AreaOver(int from, int to) const;
    int NearestToHeight(int from, int to, float target) const;
    bool FindPeakBetweenFeet(int left, int right);
    bool WrongSign() const;
    bool AcceptGaussian(int left, int right, long long minSpan);
    bool AcceptDiffusive(int i, int left, int right, long long minSpan);
    bool AcceptWave(int left, int right, long long minSpan);
    void StorePeakColumn(int column);
    void StoreTangentColumn(int column);
    void StoreWaveColumn(int column);

    int m_capacity = 0;
    bool m_minima = false;  // the peak search in progress looks for minima
};

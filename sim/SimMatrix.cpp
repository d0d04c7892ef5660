#include "sim/SimMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kZeroPivot = 1e-40;

// The matrices have room for kSimMatrixOrder rows; a larger order is a caller's fault that must
// not write past them.
int Bounded(int n)
{
    return std::clamp(n, 0, kSimMatrixOrder);
}

bool HasOffDiagonal(int n, const SimMatrix& a)
{
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i != j && a[i][j] != 0.0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void GaussJordan(int n, SimMatrix& a)
{
    n = Bounded(n);
    std::array<int, kSimMatrixOrder + 1> rowOfPass{};
    std::array<int, kSimMatrixOrder + 1> columnOfPass{};
    std::array<bool, kSimMatrixOrder + 1> pivoted{};
    for (int pass = 1; pass <= n; ++pass) {
        double largest = 0.0;
        int pivotRow = 1;
        int pivotColumn = 1;
        for (int j = 1; j <= n; ++j) {
            if (pivoted[j]) {
                continue;
            }
            for (int k = 1; k <= n; ++k) {
                if (!pivoted[k] && std::fabs(a[j][k]) >= largest) {
                    largest = std::fabs(a[j][k]);
                    pivotRow = j;
                    pivotColumn = k;
                }
            }
        }
        pivoted[pivotColumn] = true;
        if (pivotRow != pivotColumn) {
            std::swap(a[pivotRow], a[pivotColumn]);
        }
        rowOfPass[pass] = pivotRow;
        columnOfPass[pass] = pivotColumn;
        double pivot = a[pivotColumn][pivotColumn];
        if (pivot == 0.0) {
            pivot = kZeroPivot;
        }
        const double inverse = 1.0 / pivot;
        a[pivotColumn][pivotColumn] = 1.0;
        for (int k = 1; k <= n; ++k) {
            a[pivotColumn][k] *= inverse;
        }
        for (int row = 1; row <= n; ++row) {
            if (row == pivotColumn) {
                continue;
            }
            const double factor = a[row][pivotColumn];
            a[row][pivotColumn] = 0.0;
            for (int k = 1; k <= n; ++k) {
                a[row][k] -= a[pivotColumn][k] * factor;
            }
        }
    }
    for (int pass = n; pass >= 1; --pass) {
        if (rowOfPass[pass] != columnOfPass[pass]) {
            for (int row = 1; row <= n; ++row) {
                std::swap(a[row][rowOfPass[pass]], a[row][columnOfPass[pass]]);
            }
        }
    }
}

void InvertMatrix(int n, const SimMatrix& a, SimMatrix& b)
{
    n = Bounded(n);
    if (HasOffDiagonal(n, a)) {
        b = a;
        GaussJordan(n, b);
        return;
    }
    b = SimMatrix{};
    for (int i = 1; i <= n; ++i) {
        b[i][i] = 1.0 / a[i][i];
    }
}

void MultiplyMatrices(int n, const SimMatrix& a, const SimMatrix& b, SimMatrix& c)
{
    n = Bounded(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= n; ++k) {
                sum += a[i][k] * b[k][j];
            }
            c[i][j] = sum;
        }
    }
}

void MultiplyMatrixVector(int n, const SimMatrix& a, const SimVector& x, SimVector& y)
{
    n = Bounded(n);
    for (int i = 1; i <= n; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= n; ++j) {
            sum += a[i][j] * x[j];
        }
        y[i] = sum;
    }
}

#include "sim/SimMatrix.h"

#include <algorithm>

#include "dataproc/MatrixAlgebra.h"

namespace {

// The matrices have room for kSimMatrixOrder rows; a larger order is a caller's fault that must
// not write past them.
int Bounded(int n)
{
    return std::clamp(n, 0, kSimMatrixOrder);
}

}  // namespace

void GaussJordan(int n, SimMatrix& a)
{
    GaussJordanInverse(Bounded(n), a);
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
    MultiplyMatrixByVector(Bounded(n), a, x, y);
}

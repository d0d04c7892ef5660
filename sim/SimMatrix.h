#pragma once

#include <array>

// Linear algebra of the simulation: 10 x 10 matrices and 10-entry vectors indexed from 1 to n (row
// and column 0 unused), in double precision. The mechanism's equilibrium solver and the CV
// simulation engine share these routines.
inline constexpr int kSimMatrixOrder = 9;
using SimMatrix = std::array<std::array<double, kSimMatrixOrder + 1>, kSimMatrixOrder + 1>;
using SimVector = std::array<double, kSimMatrixOrder + 1>;

// a is replaced by its inverse: elimination with full pivoting; a zero pivot becomes 1e-40, so a
// singular matrix gives large numbers rather than a failure.
void GaussJordan(int n, SimMatrix& a);
// b becomes the inverse of a, a keeps its values; a diagonal matrix is inverted element by element.
void InvertMatrix(int n, const SimMatrix& a, SimMatrix& b);
// c = a b.
void MultiplyMatrices(int n, const SimMatrix& a, const SimMatrix& b, SimMatrix& c);
// y = a x, each sum accumulated in ascending column order.
void MultiplyMatrixVector(int n, const SimMatrix& a, const SimVector& x, SimVector& y);

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

// Small dense linear algebra in double precision, shared by the baseline fits and the simulation.
// Matrices are indexed from 1 to n (row and column 0 unused), n below the array's order.
template <std::size_t N>
using SquareMatrix = std::array<std::array<double, N>, N>;
template <std::size_t N>
using MatrixVector = std::array<double, N>;

inline constexpr double kZeroPivot = 1e-40;  // a zero pivot becomes this: large numbers, not a failure

template <std::size_t N>
bool HasOffDiagonal(int n, const SquareMatrix<N>& a)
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

// a is replaced by its inverse: Gauss-Jordan elimination with full pivoting (the largest element
// among the rows and columns not yet pivoted, the last of equals), rows swapped onto the diagonal
// and the columns unscrambled at the end.
template <std::size_t N>
void GaussJordanInverse(int n, SquareMatrix<N>& a)
{
    n = std::clamp(n, 0, static_cast<int>(N) - 1);
    std::array<int, N> rowOfPass{};
    std::array<int, N> columnOfPass{};
    std::array<bool, N> pivoted{};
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

// y = a x, each sum accumulated in ascending column order.
template <std::size_t N>
void MultiplyMatrixByVector(int n, const SquareMatrix<N>& a, const MatrixVector<N>& x, MatrixVector<N>& y)
{
    n = std::clamp(n, 0, static_cast<int>(N) - 1);
    for (int i = 1; i <= n; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= n; ++j) {
            sum += a[i][j] * x[j];
        }
        y[i] = sum;
    }
}

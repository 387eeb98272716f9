#pragma once
// TridiagonalSystem: an n x n tridiagonal matrix (sub-diagonal A, diagonal
// B, super-diagonal C; A[0] and C[n-1] stay 0), solved by the Thomas
// algorithm without pivoting. The spline's systems are diagonally dominant.

#include <cstddef>
#include <vector>

class TridiagonalSystem {
public:
    explicit TridiagonalSystem(std::size_t n) : A(n, 0.0f), B(n, 0.0f), C(n, 0.0f) {}

    std::vector<float> Solve(const std::vector<float>& r) const;

    std::vector<float> A, B, C;
};

/*
 * Solves the system with one forward sweep that removes the sub-diagonal and one backward
 * substitution, leaving the matrix itself unchanged.
 */
#include "puzzle/tridiagonal_system.h"

std::vector<float> TridiagonalSystem::Solve(const std::vector<float>& r) const {
    std::size_t n = B.size();
    std::vector<float> x(n, 0.0f);
    // A right side shorter than n gives all zeros.
    if (n == 0 || r.size() < n) return x;
    std::vector<float> c(n), rr(n);
    c[0] = C[0] / B[0];
    rr[0] = r[0] / B[0];
    for (std::size_t i = 1; i < n; ++i) {
        float m = B[i] - c[i - 1] * A[i];
        c[i] = C[i] / m;
        rr[i] = (r[i] - rr[i - 1] * A[i]) / m;
    }
    x[n - 1] = rr[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) x[i] = rr[i] - c[i] * x[i + 1];
    return x;
}

/*
 * Draws a smooth curve through points by fitting x and y separately as natural cubic splines over
 * the distance travelled along the points. Fit solves for the slope at each point and stores two
 * coefficients per interval; Evaluate needs them and walks the intervals in rising order.
 */
#include "puzzle/natural_spline.h"

#include <algorithm>
#include <cmath>

#include "puzzle/tridiagonal_system.h"

std::pair<std::vector<float>, std::vector<float>> NaturalSpline::SampleCurve(const std::vector<float>& x,
                                                                             const std::vector<float>& y, int m) {
    size_t n = std::min(x.size(), y.size());
    if (m < 1 || n < 2) return {};
    std::vector<float> d(n, 0.0f);
    for (size_t i = 1; i < n; ++i) {
        float dx = x[i] - x[i - 1], dy = y[i] - y[i - 1];
        // Running length of the straight lines between points: (0,0), (3,4), (3,10) give 0, 5, 11.
        // Three samples then lie at 0, 5.5 and 11.
        d[i] = d[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    std::vector<float> t(static_cast<size_t>(m), 0.0f);
    // A single sample sits at the start; the test avoids dividing by zero.
    float delta = m > 1 ? d[n - 1] / static_cast<float>(m - 1) : 0.0f;
    for (size_t k = 1; k < t.size(); ++k) t[k] = t[k - 1] + delta;

    NaturalSpline sx, sy;
    sx.Fit(d, std::vector<float>(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n)));
    sy.Fit(d, std::vector<float>(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n)));
    return {sx.Evaluate(t), sy.Evaluate(t)};
}

// u must rise strictly, since each step h(i) is a divisor.
void NaturalSpline::Fit(const std::vector<float>& u, const std::vector<float>& v) {
    u_ = u;
    v_ = v;
    a_.clear();
    b_.clear();
    size_t n = std::min(u.size(), v.size());
    if (n < 2) return;
    auto h = [&](size_t i) { return u[i + 1] - u[i]; };

    TridiagonalSystem system(n);
    std::vector<float> r(n);
    // The first and last rows set the second derivative to zero at the ends; the rows between make
    // it agree on both sides of each inner point.
    system.C[0] = 1 / h(0);
    system.B[0] = 2 * system.C[0];
    r[0] = 3 * (v[1] - v[0]) / (h(0) * h(0));
    for (size_t i = 1; i + 1 < n; ++i) {
        system.A[i] = 1 / h(i - 1);
        system.C[i] = 1 / h(i);
        system.B[i] = 2 * (system.A[i] + system.C[i]);
        r[i] = 3 * ((v[i] - v[i - 1]) / (h(i - 1) * h(i - 1)) + (v[i + 1] - v[i]) / (h(i) * h(i)));
    }
    system.A[n - 1] = 1 / h(n - 2);
    system.B[n - 1] = 2 * system.A[n - 1];
    r[n - 1] = 3 * (v[n - 1] - v[n - 2]) / (h(n - 2) * h(n - 2));

    std::vector<float> k = system.Solve(r);
    for (size_t j = 0; j + 1 < n; ++j) {
        float dv = v[j + 1] - v[j];
        // Both coefficients measure how far the end slopes differ from the straight line: with h
        // 2, dv 6 and slopes of 3 both are 0.
        a_.push_back(k[j] * h(j) - dv);
        b_.push_back(-k[j + 1] * h(j) + dv);
    }
}

std::vector<float> NaturalSpline::Evaluate(const std::vector<float>& s) {
    std::vector<float> out;
    size_t n = std::min(u_.size(), v_.size());
    // Without a fitted interval the result is constant: the first value, or 0 when there is none.
    if (n < 2 || a_.size() + 1 < n) return std::vector<float>(s.size(), n ? v_[0] : 0.0f);
    out.reserve(s.size());
    // The search only moves forward from here, so s must be ascending.
    interval_ = 0;
    for (float p : s) {
        while (interval_ < n - 2 && u_[interval_ + 1] < p) ++interval_;
        size_t j = interval_;
        float tau = (p - u_[j]) / (u_[j + 1] - u_[j]);
        // The last term vanishes at tau 0 and 1, so the curve meets the points exactly.
        float value = (1 - tau) * v_[j] + tau * v_[j + 1] + tau * (1 - tau) * (a_[j] * (1 - tau) + b_[j] * tau);
        out.push_back(value);
    }
    return out;
}

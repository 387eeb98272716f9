#pragma once
// NaturalSpline: a one-dimensional interpolating cubic spline with zero
// second derivative at both ends, fitted once and then evaluated. The
// finger line samples x and y over the chord length with it.

#include <cstddef>
#include <utility>
#include <vector>

class NaturalSpline {
public:
    // m samples of the curve through (x[i], y[i]), at evenly spaced
    // parameters along the chord length. Needs n >= 2 points of equal count.
    static std::pair<std::vector<float>, std::vector<float>> SampleCurve(const std::vector<float>& x,
                                                                         const std::vector<float>& y, int m);

    // Knots must increase strictly; values come one per knot.
    void Fit(const std::vector<float>& u, const std::vector<float>& v);
    // Parameters must not decrease; beyond the last knot the last interval
    // goes on.
    std::vector<float> Evaluate(const std::vector<float>& s);

private:
    std::vector<float> u_, v_, a_, b_;
    std::size_t interval_ = 0;
};

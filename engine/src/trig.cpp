#include <engine/trig.h>

#include <cmath>

namespace engine {

namespace {

// pi/2 in three parts of 33 bits each, so that k times each part is exact for |k| < 2^20.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
constexpr double kHalfPi3Tail = 8.47842766036889956997e-32;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kTwoPi = 6.28318530717958647693;
// Beyond this many quarter turns the parts above stop being exact.
constexpr double kLargestQuarterTurns = 1 << 20;

// Taylor-like minimax polynomials for |x| <= pi/4, as in the classic public-domain maths libraries.
double sinNearZero(double x) {
    const double z = x * x;
    const double r =
        8.33333333332248946124e-03 +
        z * (-1.98412698298579493134e-04 +
             z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
    return x + z * x * (-1.66666666666666324348e-01 + z * r);
}

double cosNearZero(double x) {
    const double z = x * x;
    const double r = z * (4.16666666666666019037e-02 +
                          z * (-1.38888888888741095749e-03 +
                               z * (2.48015872894767294178e-05 +
                                    z * (-2.75573143513906633035e-07 +
                                         z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    return 1.0 - (0.5 * z - z * r);
}

// The angle as a quarter turn count and what is left, |left| <= pi/4.
struct Reduced {
    int quarter;  // 0..3
    double left;
};

Reduced reduce(double radians) {
    // Far angles are first brought within a turn: fmod is exact, so this is the same everywhere too.
    if (std::fabs(radians) * kTwoOverPi >= kLargestQuarterTurns) radians = std::fmod(radians, kTwoPi);
    const double k = std::floor(radians * kTwoOverPi + 0.5);
    const double left = radians - k * kHalfPi1 - k * kHalfPi2 - k * kHalfPi3 - k * kHalfPi3Tail;
    const int quarter = static_cast<int>(k - 4.0 * std::floor(k / 4.0));
    return {quarter, left};
}

// The sine of `quarter` quarter turns plus `left` radians; a cosine is the sine a quarter turn on.
double sinAfterQuarters(int quarter, double left) {
    switch (quarter % 4) {
        case 0:
            return sinNearZero(left);
        case 1:
            return cosNearZero(left);
        case 2:
            return -sinNearZero(left);
        default:
            return -cosNearZero(left);
    }
}

}  // namespace

double sin(double radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const Reduced r = reduce(radians);
    return sinAfterQuarters(r.quarter, r.left);
}

double cos(double radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const Reduced r = reduce(radians);
    return sinAfterQuarters(r.quarter + 1, r.left);
}

float sin(float radians) {
    return static_cast<float>(sin(static_cast<double>(radians)));
}

float cos(float radians) {
    return static_cast<float>(cos(static_cast<double>(radians)));
}

}  // namespace engine

#pragma once
// Sine and cosine computed by the engine itself: a turned node's box, a particle's path and a wobble are
// the same bits with every platform's maths library (glibc, Bionic, Apple's, the browser's).

namespace engine {

// The sine of an angle in radians.
double sin(double radians);
// The cosine of an angle in radians.
double cos(double radians);
// The sine and cosine in float: the double result rounded once.
float sin(float radians);
float cos(float radians);

}  // namespace engine

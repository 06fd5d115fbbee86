#pragma once

#include <QString>

struct IfsRecord;

// A complex base b of modulus below 1 and its IFS: z -> bz and z -> bz + b, whose attractor is the
// set of sums c1 b + c2 b^2 + ... with every digit 0 or 1.
namespace lattice {

// How the two numbers give the base: a + bi, or R exp(Ai) with A in radians.
enum class BaseForm { Cartesian, Polar };

struct ComplexBase {
    float re = 0;
    float im = 0;
};

// The base that the two numbers stand for.
ComplexBase baseOf(BaseForm form, float first, float second);
// Only a base inside the unit circle has a bounded attractor.
bool modulusBelowOne(const ComplexBase& b);
// The refusal of a base whose modulus is 1 or more, with its modulus to four decimals.
QString modulusMessage(const ComplexBase& b);

// Maps 0 and 1 of `ifs`: multiplication by the base, the second one followed by adding the base;
// probability 0.5 each; the map count 2.
void makeComplexIfs(const ComplexBase& b, IfsRecord& ifs);

// The bases the Example button steps through, numbers 0 .. 5.
constexpr int ExampleCount = 6;
struct ComplexExample {
    BaseForm form;
    const char* first;
    const char* second;
};
const ComplexExample& complexExample(int number);

} // namespace lattice

#include "designers/lattice/ComplexBase.h"

#include "document/IfsRecord.h"
#include "function_table/Conversions.h"

#include <cmath>

namespace lattice {

ComplexBase baseOf(BaseForm form, float first, float second) {
    if (form == BaseForm::Cartesian) return {first, second};
    return {float(first * std::cos(double(second))), float(first * std::sin(double(second)))};
}

bool modulusBelowOne(const ComplexBase& b) {
    const double re = b.re;
    const double im = b.im;
    return re * re + im * im < 1;
}

QString modulusMessage(const ComplexBase& b) {
    const double re = b.re;
    const double im = b.im;
    const float modulus = float(std::sqrt(re * re + im * im));
    // The modulus as a Single's text, then to four decimals with halves rounded up; the text has
    // at most seven digits, so the nudge only settles halves that binary cannot hold exactly.
    const double shown = ftable::singleText(modulus).toDouble();
    const double rounded = std::floor(shown * 10000 * (1 + 1e-12) + 0.5) / 10000;
    return QStringLiteral("The complex base must have modulus less than 1.  ") + QStringLiteral("\r\n") +
           QStringLiteral("Your modulus is ") + QString::number(rounded, 'f', 4);
}

void makeComplexIfs(const ComplexBase& b, IfsRecord& ifs) {
    for (int i = 0; i < 2; ++i) {
        ifs.A[i] = b.re;
        ifs.B[i] = -b.im;
        ifs.C[i] = b.im;
        ifs.D[i] = b.re;
        ifs.P[i] = 0.5f;
    }
    ifs.E[0] = 0;
    ifs.F[0] = 0;
    ifs.E[1] = b.re;
    ifs.F[1] = b.im;
    ifs.MapCount = 2;
}

const ComplexExample& complexExample(int number) {
    static constexpr ComplexExample examples[ExampleCount] = {
        {BaseForm::Cartesian, "0.65", "-0.30"}, {BaseForm::Cartesian, "0.80", "0.20"},
        {BaseForm::Polar, "-0.697", "2*pi/5"},  {BaseForm::Cartesian, "0.5", "0.5"},
        {BaseForm::Polar, "-0.62", "2*pi/7"},   {BaseForm::Cartesian, "0.2", "0.6"},
    };
    return examples[((number % ExampleCount) + ExampleCount) % ExampleCount];
}

} // namespace lattice

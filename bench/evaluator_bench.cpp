#include "common/Evaluator.h"

#include <benchmark/benchmark.h>

namespace {

void evaluate(benchmark::State& state, const char* text) {
    Evaluator evaluator;
    const QString expression = QString::fromLatin1(text);
    float value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator.Evaluate(expression, value));
        benchmark::DoNotOptimize(value);
    }
}

} // namespace

// What number fields typically hold: a plain number, a fraction, and a formula with functions.
BENCHMARK_CAPTURE(evaluate, number, "0.5");
BENCHMARK_CAPTURE(evaluate, fraction, "1/3");
BENCHMARK_CAPTURE(evaluate, typical, "sqrt(2)/2*cos(30) + 45*pi/180 - 2^(1/3)");
BENCHMARK_CAPTURE(evaluate, radians, "1.2rad");

/*
 * Measures how long the picture loader and the GIF animation decoder take over damaged fixture
 * files, with the loading of a small intact PNG as the yardstick. Each benchmark has its bytes in
 * memory before the timed loop starts, so neither disk access nor encoding is counted.
 */
#include "platform/GifAnimation.h"
#include "platform/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Gives an empty array when the file cannot be opened.
QByteArray damagedFile(const char* name) {
    QFile file(
        QDir(QStringLiteral(QUILLORY_TEST_DATA)).filePath(QStringLiteral("pictures/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A few hundred bytes claiming gigabytes or a quarter of a gigabyte of pixels: the refusal should
// cost what reading a small picture costs.
void refuseDamaged(benchmark::State& state, const char* name) {
    const QByteArray bytes = damagedFile(name);
    // After SkipWithError the loop below runs no iterations, so a missing file is reported as an
    // error and not as a very fast refusal.
    if (bytes.isEmpty()) state.SkipWithError("fixture missing");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::loadPictureFromData(bytes, QString::fromLatin1(name)));
}

void refuseDamagedMovie(benchmark::State& state) {
    // The same bytes as the gif_frame case, here through the animation decoder.
    const QByteArray bytes = damagedFile("size-claim.gif");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodeGifAnimation(bytes));
}

// For comparison: a whole picture of 64 x 64 pixels.
void loadSmall(benchmark::State& state) {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(qRgb(30, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to deduce it from.
    picture.save(&buffer, "png");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::loadPictureFromData(bytes));
}

} // namespace

BENCHMARK_CAPTURE(refuseDamaged, png_text, "text-claim.png")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(refuseDamaged, gif_frame, "size-claim.gif")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(refuseDamaged, bmp_rows, "size-claim.bmp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(refuseDamaged, jpeg_blocks, "size-claim.jpg")->Unit(benchmark::kMicrosecond);
BENCHMARK(refuseDamagedMovie)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadSmall)->Unit(benchmark::kMicrosecond);

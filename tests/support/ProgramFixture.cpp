/*
 * Supplies test paths and the fixture's helpers for placing files, stopping a drawing and checking
 * printed text.
 */
#include "support/ProgramFixture.h"

#include "platform/PictureBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTimer>

QString testDataPath(const QString& name) { return QDir(QStringLiteral(QUILLORY_TEST_DATA)).filePath(name); }

QString resourcePath(const QString& name) { return QDir(QStringLiteral(QUILLORY_RESOURCES)).filePath(name); }

QString ProgramFixture::addDataFile(const QString& name, const QString& as) {
    const QString target = QDir(folder.path()).filePath(as.isEmpty() ? name : as);
    // QFile::copy refuses to overwrite, so an earlier file of that name goes first.
    QFile::remove(target);
    QFile::copy(testDataPath(name), target);
    return target;
}

void ProgramFixture::stopWhenCounted(std::int64_t points) {
    auto* timer = new QTimer(&main());
    // Ticks arrive only while events are processed, so the count may pass `points` by some way
    // before Stop.
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, points] {
        if (main().PointCount > points) {
            main().mnuStop->trigger();
            timer->deleteLater();
        }
    });
    timer->start(1);
}

void expectShows(platform::PictureBox& box, const QString& text) {
    // A separate copy, since Cls and Print change the box; it is put back at the end.
    const QImage shown = box.Image().copy();
    box.Cls();
    box.Print(text);
    EXPECT_EQ(box.Image(), shown) << text.toStdString();
    box.Image() = shown;
}

#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>

QString testDataPath(const QString& name) { return QDir(QStringLiteral(QUILLORY_TEST_DATA)).filePath(name); }

QString resourcePath(const QString& name) { return QDir(QStringLiteral(QUILLORY_RESOURCES)).filePath(name); }

QString ProgramFixture::addDataFile(const QString& name, const QString& as) {
    const QString target = QDir(folder.path()).filePath(as.isEmpty() ? name : as);
    QFile::remove(target);
    QFile::copy(testDataPath(name), target);
    return target;
}

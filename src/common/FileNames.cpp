#include "common/FileNames.h"

QString offeredFileName(const QString& name) {
    QString offered = name;
    for (QChar& c : offered)
        if (c == QLatin1Char('/') || c.isNull()) c = QLatin1Char('_');
    if (offered == QLatin1String(".") || offered == QLatin1String("..")) offered.fill(QLatin1Char('_'));
    return offered;
}

/*
 * Cleans a name for saving, trimming again after each leading dot, so ". .a" ends as "a"; fallback
 * and extension are used as given.
 */
#include "common/FileNames.h"

QString offeredFileName(const QString& name, const QString& extension, const QString& fallback) {
    QString offered = name;
    for (QChar& c : offered)
        if (c == QLatin1Char('/') || c.isNull()) c = QLatin1Char('_');
    offered = offered.trimmed();
    while (offered.startsWith(QLatin1Char('.')))
        offered = offered.mid(1).trimmed();
    if (offered.isEmpty()) offered = fallback;
    return offered + extension;
}

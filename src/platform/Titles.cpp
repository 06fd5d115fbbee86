#include "platform/Titles.h"

#include <QWidget>

namespace platform {

namespace {
const QLatin1StringView Mark("[*]");
const QLatin1StringView DoubledMark("[*][*]");
} // namespace

// Qt shows a doubled mark as one mark, written.
QString literalTitle(QString text) {
    return text.replace(Mark, DoubledMark);
}

QString titleAsWritten(QString stored) {
    return stored.replace(DoubledMark, Mark);
}

void setLiteralTitle(QWidget& window, const QString& text) {
    window.setWindowTitle(literalTitle(text));
}

} // namespace platform

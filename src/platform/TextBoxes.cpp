#include "platform/TextBoxes.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>

namespace platform {

TextSpan numberSpan(const QString& text) {
    static const QRegularExpression number(QStringLiteral(
        R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(?:/[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)?)\s*$)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return {};
    return {int(m.capturedStart(1)), int(m.capturedLength(1))};
}

namespace {
class NumberDoubleClick : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        const TextSpan span = numberSpan(box->text());
        if (span.length == 0) return false;
        // The box's own double-click would select a word again.
        box->setSelection(span.start, span.length);
        return true;
    }
};
} // namespace

void selectNumbersWhole() {
    static QPointer<NumberDoubleClick> filter; // one per application object, which owns it
    if (filter || !QCoreApplication::instance()) return;
    filter = new NumberDoubleClick;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace platform

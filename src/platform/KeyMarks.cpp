#include "platform/KeyMarks.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QPen>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

class KeyMarkStyle : public QProxyStyle {
  public:
    // The desktop styles draw a focus mark only once a key has moved the keys in that window.
    static void markShown(const QStyleOption* option) {
        if (option && (option->state & State_HasFocus))
            const_cast<QStyleOption*>(option)->state |= State_KeyboardFocusChange;
    }

    static void dottedFrame(QPainter* painter, const QRect& rect, const QColor& colour) {
        painter->save();
        painter->setPen(QPen(colour, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(rect);
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        markShown(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        markShown(option);
        // A box of many lines is framed as a box of one line is, with its focus colour.
        if (element == CE_ShapedFrame && (qobject_cast<const QPlainTextEdit*>(widget) ||
                                          qobject_cast<const QTextEdit*>(widget))) {
            QStyleOptionFrame frame;
            frame.QStyleOption::operator=(*option);
            frame.lineWidth = 1;
            frame.midLineWidth = 0;
            frame.state |= State_Sunken;
            if (widget->hasFocus()) frame.state |= State_HasFocus | State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, &frame, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // Inside the bevel, clear of the default button's outline.
            dottedFrame(painter, option->rect.adjusted(4, 4, -5, -5),
                        option->palette.color(QPalette::ButtonText));
        }
    }

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget))
            widget->installEventFilter(this);
    }

    void unpolish(QWidget* widget) override {
        widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }

    // Its frame shows the keys, and it asks for no paint of its frame when they come or go.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QWidget*>(watched)->update();
        return QProxyStyle::eventFilter(watched, event);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        markShown(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The desktop style marks no scroll bar: its thumb wears the frame.
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            const QRect thumb =
                subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(1, 1, -2, -2);
            if (thumb.isValid()) dottedFrame(painter, thumb, option->palette.color(QPalette::ButtonText));
        }
    }
};

// Drawn over its picture, it passes every click and key on to what lies beneath.
class KeysFrame : public QWidget {
  public:
    KeysFrame(QWidget* shown, QWidget* holder) : QWidget(shown), m_holder(holder) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        shown->installEventFilter(this);
        setGeometry(shown->rect());
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (old == m_holder || now == m_holder || old == parentWidget() || now == parentWidget()) update();
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        // Whatever the picture shows later comes beneath the frame.
        if (watched == parentWidget() && event->type() == QEvent::ChildAdded) raise();
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (!parentWidget()->hasFocus() && !(m_holder && m_holder->hasFocus())) return;
        QPainter painter(this);
        drawFocusFrame(painter, rect());
    }

  private:
    QPointer<QWidget> m_holder;
};

} // namespace

void drawFocusFrame(QPainter& painter, const QRect& rect) {
    const QRect frame = rect.adjusted(1, 1, -2, -2);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

void markKeysOf(QWidget* shown, QWidget* holder) {
    (new KeysFrame(shown, holder))->raise();
}

void showKeyMarks() {
    if (dynamic_cast<KeyMarkStyle*>(QApplication::style())) return;
    QApplication::setStyle(new KeyMarkStyle);
}

} // namespace platform

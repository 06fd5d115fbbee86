#include "platform/KeyMarks.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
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
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // Inside the bevel, clear of the default button's outline.
            dottedFrame(painter, option->rect.adjusted(4, 4, -5, -5),
                        option->palette.color(QPalette::ButtonText));
        }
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

} // namespace

void showKeyMarks() {
    if (dynamic_cast<KeyMarkStyle*>(QApplication::style())) return;
    QApplication::setStyle(new KeyMarkStyle);
}

} // namespace platform

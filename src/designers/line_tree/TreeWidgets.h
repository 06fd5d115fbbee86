#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

// Placing the controls of the tree designers: each with its name and its place in pixels.
namespace trees {

template <class W> W* named(W* widget, const char* name, QRect r) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(r);
    return widget;
}

inline QLabel* label(QWidget* parent, const QString& text, const char* name, QRect r) {
    return named(new QLabel(text, parent), name, r);
}

} // namespace trees

/*
 * Creates captioned Qt controls under a parent, which owns them if it is not null, and gives each
 * its object name and pixel rectangle in one call.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>

// The lattice designers' controls: named as their members and placed in pixels.
namespace lattice::controls {

// Returns the same pointer with its own type, so the creating helpers can wrap the new expression
// directly.
template <class Control> Control* place(Control* c, const char* name, QRect r) {
    c->setObjectName(QLatin1String(name));
    c->setGeometry(r);
    return c;
}

inline QPushButton* button(QWidget* parent, const QString& caption, const char* name, QRect r) {
    return place(new QPushButton(caption, parent), name, r);
}

inline QRadioButton* option(QWidget* parent, const QString& caption, const char* name, QRect r) {
    return place(new QRadioButton(caption, parent), name, r);
}

inline QLabel* label(QWidget* parent, const QString& caption, const char* name, QRect r) {
    return place(new QLabel(caption, parent), name, r);
}

} // namespace lattice::controls

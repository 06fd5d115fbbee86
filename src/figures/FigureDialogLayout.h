/*
 * Builds the frames, labels, buttons, lists and previews that the figure dialogs are assembled
 * from. The simple builders create one named child of the given parent; the frame builders then
 * arrange finished widgets inside a group box. Qt's parent links own the results, so callers keep
 * plain pointers and delete nothing.
 */
#pragma once

#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Small builders for the figure dialogs' controls.
namespace figure_layout {

inline QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

inline QLabel* label(QWidget* parent, const QString& caption, const char* name = nullptr) {
    auto* l = new QLabel(caption, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

inline QRadioButton* option(QWidget* parent, const char* name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

inline QComboBox* list(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// A preview picture of a fixed pixel size that can take the focus.
inline platform::PictureBox* preview(QWidget* parent, const char* name, int width, int height) {
    auto* p = new platform::PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(width, height);
    // The widget size and the picture's pixel size are separate settings; they get the same
    // numbers here so that they agree.
    p->setPixelSize(width, height);
    p->setFocusPolicy(Qt::StrongFocus);
    return p;
}

// A frame holding rows of a caption label and a box.
inline QGroupBox* boxFrame(QWidget* parent, const char* name, const QString& caption,
                           std::initializer_list<std::pair<QString, QWidget*>> rows) {
    QGroupBox* f = frame(parent, name, caption);
    auto* grid = new QGridLayout(f);
    int r = 0;
    for (const auto& [text, widget] : rows) {
        grid->addWidget(new QLabel(text, f), r, 0);
        // The box may have been created as a child of the dialog; the grid makes it a child of
        // this frame.
        grid->addWidget(widget, r, 1);
        ++r;
    }
    return f;
}

inline QGroupBox* optionFrame(QWidget* parent, const char* name, const QString& caption,
                              std::initializer_list<QRadioButton*> options) {
    QGroupBox* f = frame(parent, name, caption);
    auto* column = new QVBoxLayout(f);
    // Radio buttons exclude one another among children of the same parent. Moving these into the
    // frame makes them a group of their own, so a choice in another frame does not uncheck them.
    for (QRadioButton* o : options)
        column->addWidget(o);
    // Takes up spare height, so the options stay together at the top of a tall frame.
    column->addStretch();
    return f;
}

// Frames one under the other.
inline QVBoxLayout* column(std::initializer_list<QWidget*> widgets) {
    // Has no parent yet: the caller must add it to a form's layout, which then owns it.
    auto* c = new QVBoxLayout;
    for (QWidget* w : widgets)
        c->addWidget(w);
    return c;
}

} // namespace figure_layout

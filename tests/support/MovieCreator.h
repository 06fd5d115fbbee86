#pragma once

#include "output/frmCombinations.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// The movie creator from File > New Movie, made active, between the first two entries of the list
// in four steps of 2000 points, moved on to its fourth frame with F.
inline frmCombinations& movieCreatorAtFrame4() {
    MDIForm1::instance().mnuFileNewMovie->trigger();
    QApplication::processEvents();
    frmCombinations& m = frmCombinations::get();
    m.txtIterations->setText(QStringLiteral("2000"));
    m.txtSteps->setText(QStringLiteral("4"));
    m.List1->setCurrentRow(0);
    m.List2->setCurrentRow(1);
    QApplication::setActiveWindow(&m);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m.picCanvas, Qt::Key_F);
    return m;
}

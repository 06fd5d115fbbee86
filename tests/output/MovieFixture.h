#pragma once

#include "output/frmCombinations.h"
#include "platform/PictureBox.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTest>

// A program with a three-entry list and the movie creator open.
class MovieCreatorTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs");
        main().MDIForm_Load();
        main().mnuFileNewMovie->trigger();
        QApplication::processEvents();
    }

    frmCombinations& mc() { return frmCombinations::get(); }

    // Entries: 0 Triangle (3 maps), 1 Square (4 maps), 2 Point (2 maps onto the origin).
    void choose(int initial, int final) {
        mc().List1->setCurrentRow(initial);
        mc().List2->setCurrentRow(final);
    }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(mc().picCanvas, static_cast<Qt::Key>(qtKey), modifiers);
    }
    void clickEntry(QListWidget* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Pixels not of the background colour.
    static int painted(const platform::PictureBox& box) {
        int n = 0;
        const QRgb back = platform::pixelOf(box.BackColor());
        for (int y = 0; y < box.pixelHeight(); ++y)
            for (int x = 0; x < box.pixelWidth(); ++x)
                n += box.Image().pixel(x, y) != back;
        return n;
    }
    static QStringList captions(QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) list << a->text();
        return list;
    }
    void shot(QWidget& window, const char* name) {
        const QString dir = qEnvironmentVariable("QUILLORY_SHOTS");
        if (dir.isEmpty()) return;
        QApplication::processEvents();
        window.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
};

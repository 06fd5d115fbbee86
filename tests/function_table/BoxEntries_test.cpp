// Text that enters a box of the table without a typed key goes through the box's own rules: a move
// cell takes one move letter, a read-only box nothing, a number cell only a number. Edit > Paste
// replaces the whole text; the other routes put the text where the caret is, or where it is dropped.
#include "TableSupport.h"

#include "common/Module1.h"
#include "platform/System.h"
#include "support/BoxInput.h"
#include "support/Menus.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include <functional>

namespace {

class BoxEntriesTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Room for the rows, so that the mouse finds the boxes where they are drawn.
        table->frame()->setGeometry(0, 0, 760, 600);
    }

    // After a menu the main window is active again, as on a desktop.
    void menuClosed() {
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main(); }, 10000))
            << "the main window never became active again after the menu closed";
    }

    // The box's context menu, opened by the right button through the window, and its Paste item.
    void pasteFromContextMenu(QLineEdit* box) {
        const QPoint at = box->mapTo(box->window(), QPoint(box->width() / 2, box->height() / 2));
        QTest::mouseClick(windowOf(*box), Qt::RightButton, {}, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* item : menu->actions())
            if (item->text().startsWith(QLatin1String("&Paste"))) paste = item;
        if (box->isReadOnly()) {
            // A read-only box offers no Paste at all.
            EXPECT_EQ(paste, nullptr);
            QTest::keyClick(menu, Qt::Key_Escape);
        } else {
            ASSERT_NE(paste, nullptr);
            ASSERT_TRUE(paste->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        }
        menuClosed();
    }

    // The clipboard's text dragged in and dropped at a place in the box.
    static void drop(QLineEdit* box, int at) {
        QMimeData data;
        data.setText(platform::clipboardText());
        // Finding the place moves the caret: a whole selection is made again.
        const bool whole = box->hasSelectedText();
        const QPoint point = characterPoint(*box, at) - QPoint(2, 0);
        if (whole) box->selectAll();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
        QApplication::processEvents();
    }
};

// How a route puts the text in: in place of the whole text, at the caret, at the drop point.
enum class Into { Whole, Caret, Drop };

struct Entry {
    const char* name;
    // Shows the document and gives the box.
    std::function<QLineEdit*()> box;
    const char* clipboard;
    int caret; // -1: the whole text selected
    // The text after each kind of route; the box's text before means the edit was refused.
    const char *whole, *atCaret, *dropped;
    // What leaving the box stored.
    std::function<void(const QString& text)> stored;
};

} // namespace

TEST_F(BoxEntriesTest, EveryRouteGoesThroughTheBoxsRules) {
    const auto moveCell = [this] {
        showChaosGame(2);
        // Shown again when the fixed point form was current already.
        for (int i = 0; i < 2; ++i)
            table->showMoveRow(i);
        return table->txta[1];
    };
    const auto storedMove = [](const QString& text) { EXPECT_EQ(g().CurrentIfs.Move1[1], text); };
    const auto numberCell = [this] {
        showIfs(2);
        return table->txtb[1];
    };
    const auto storedNumber = [](const QString& text) {
        EXPECT_FLOAT_EQ(g().CurrentIfs.B[1], float(Module1::leadingNumber(text)));
    };
    // The IFS first: a chaos game stays shown once it is.
    const Entry entries[] = {
        {"a number inside a number", numberCell, "0.5", 4, "0.5", "0.000", "0.000", storedNumber},
        {"a sign before a number", numberCell, "-", 0, "0.000", "-0.000", "-0.000", storedNumber},
        {"a digit into a move cell", moveCell, "1", 1, "S", "S", "S", storedMove},
        {"a letter over a move cell", moveCell, "R", -1, "S", "R", "S", storedMove},
        {"a count into the locked count box",
         [this] {
             showChaosGame(2);
             main().mnuMatrix->trigger();
             EXPECT_TRUE(table->txtMaps->isReadOnly());
             return table->txtMaps;
         },
         "5", 1, "2", "2", "2", [](const QString&) { EXPECT_EQ(g().CurrentIfs.MapCount, 2); }},
    };
    struct Route {
        const char* name;
        Into into;
        std::function<void(QLineEdit*, int caret)> run;
    };
    const Route routes[] = {
        {"Ctrl+V", Into::Whole,
         [this](QLineEdit*, int) { keyThroughWindow(main(), Qt::Key_V, Qt::ControlModifier); }},
        {"Edit > Paste", Into::Whole,
         [this](QLineEdit*, int) {
             chooseByMouse(main().menuBar(), main().mnuEditPaste);
             menuClosed();
         }},
        {"Shift+Insert", Into::Caret,
         [this](QLineEdit*, int) { keyThroughWindow(main(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", Into::Caret, [this](QLineEdit* box, int) { pasteFromContextMenu(box); }},
        {"drop", Into::Drop, [](QLineEdit* box, int caret) { drop(box, std::max(caret, 0)); }},
    };

    for (const Entry& e : entries) {
        for (const Route& r : routes) {
            SCOPED_TRACE(std::string(e.name) + " by " + r.name);
            QLineEdit* box = e.box();
            platform::clipboardSetText(QString::fromLatin1(e.clipboard));
            focusOn(box);
            ASSERT_TRUE(box->hasFocus());
            const QString before = box->text();
            if (e.caret < 0)
                box->selectAll();
            else
                box->setCursorPosition(e.caret);

            r.run(box, e.caret);

            const QString expected = QString::fromLatin1(r.into == Into::Whole   ? e.whole
                                                         : r.into == Into::Caret ? e.atCaret
                                                                                 : e.dropped);
            EXPECT_EQ(box->text(), expected);
            if (expected == before) {
                // Refused: the caret and the selection are as they were.
                EXPECT_EQ(box->selectedText(), e.caret < 0 ? before : QString());
                if (e.caret >= 0) {
                    EXPECT_EQ(box->cursorPosition(), e.caret);
                }
            }
            focusOn(table->txtE[0]);
            e.stored(expected);
        }
    }
    EXPECT_TRUE(answers.messages.empty());
}

// A text pasted into a cell stands as typing does: the caret after it, and Esc takes it back.
TEST_F(BoxEntriesTest, APasteAtTheCaretIsTheUsersEdit) {
    showIfs(2);
    QLineEdit* cell = table->txtb[1];
    focusOn(cell);
    cell->setCursorPosition(5);
    platform::clipboardSetText(QStringLiteral("25"));
    keyThroughWindow(main(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(cell->text(), "0.00025");
    EXPECT_EQ(cell->cursorPosition(), 7);
    keyThroughWindow(main(), Qt::Key_Escape);
    EXPECT_EQ(cell->text(), "0.000");
    EXPECT_EQ(g().EditCount, 0);
}

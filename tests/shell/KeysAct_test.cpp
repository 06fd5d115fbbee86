// Keys do what the program shows they do: the key beside a menu item runs what the item does, Esc
// in a dialog is its Cancel, and the links of the help pages are reached and followed by keys.
#include "colouring/frmPalette.h"
#include "designers/DesignerFixture.h"
#include "output/frmCombinations.h"
#include "platform/Form.h"
#include "shell/HelpWindow.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <functional>

using KeysActTest = DesignerFixture;

TEST_F(KeysActTest, EachKeyTheWindowMenuShowsBringsItsWindowToTheFront) {
    const struct {
        int item;
        QAction* opens;
        std::function<bool()> inFront;
    } table[] = {
        {10, main().mnuNewSTG,
         [this] {
             return main().activeChildFrame() && main().activeChildFrame()->widget() == main().windowOfItem(10) &&
                    main().mnuWin[10]->isChecked();
         }},
        {11, main().mnuFileNewMovie, [] { return QApplication::activeWindow() == &frmCombinations::get(); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.item);
        row.opens->trigger();
        QApplication::processEvents();
        QAction* item = main().mnuWin[static_cast<std::size_t>(row.item)];
        ASSERT_TRUE(item->isVisible());
        const QString text = item->text();
        ASSERT_TRUE(text.contains(QLatin1Char('\t')));
        const QKeySequence shown(text.section(QLatin1Char('\t'), 1));
        ASSERT_EQ(shown.count(), 1);
        // The IFS window in front, then the key the item shows.
        main().mnuWin[0]->trigger();
        QApplication::setActiveWindow(&main());
        ASSERT_ACTIVE_WINDOW(main());
        ASSERT_FALSE(row.inFront());
        QTest::keyClick(main().windowHandle(), shown[0].key(), shown[0].keyboardModifiers());
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor(row.inFront, 5000));
    }
}

TEST_F(KeysActTest, EscInEditPaletteIsItsCancelAndInTheRearrangeModeItsReject) {
    bool ran = false;
    answers.modalDrivers.push_back([&ran](QDialog& d) {
        ran = true;
        auto& p = static_cast<frmPalette&>(d);
        QApplication::setActiveWindow(&p);
        QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
        ASSERT_TRUE(p.rearranging());
        keyThroughWindow(p, Qt::Key_Escape);
        EXPECT_FALSE(p.rearranging()) << "Esc rejects the rearrangement";
        EXPECT_TRUE(p.isVisible()) << "and the editor stays";
        EXPECT_EQ(p.cmdCancel->text(), QStringLiteral("Cancel"));
        keyThroughWindow(p, Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible()) << "Esc cancels the editor";
    });
    main().mnuCodeEditPalette->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(main().globals.DialogResult, 2);
}

TEST_F(KeysActTest, TabReachesEachLinkOfAHelpPageAndEnterFollowsIt) {
    QDir(folder.path()).mkdir("help");
    const auto write = [this](const char* name, const char* html) {
        QFile page(QDir(folder.path()).filePath(QStringLiteral("help/") + QLatin1String(name)));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(html);
    };
    write("overview.htm", "<html><body><p>Start with <a href=\"first.htm\">the first</a> or "
                          "<a href=\"second.htm\">the second</a> page.</p></body></html>");
    write("first.htm", "<html><body><p>First</p></body></html>");
    write("second.htm", "<html><body><p>Second</p></body></html>");
    main().mnuHelp->trigger();
    ASSERT_TRUE(main().hasForm<HelpWindow>());
    HelpWindow& help = main().form<HelpWindow>();
    QApplication::setActiveWindow(&help);
    ASSERT_TRUE(QTest::qWaitFor([&help] { return QApplication::activeWindow() == &help; }, 5000));
    ASSERT_EQ(help.focusWidget(), help.browser());
    const auto marked = [&help] { return help.browser()->textCursor().selectedText(); };
    keyThroughWindow(help, Qt::Key_Tab);
    EXPECT_EQ(marked(), QStringLiteral("the first"));
    keyThroughWindow(help, Qt::Key_Tab);
    EXPECT_EQ(marked(), QStringLiteral("the second"));
    keyThroughWindow(help, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QStringLiteral("the first"));
    keyThroughWindow(help, Qt::Key_Return);
    EXPECT_EQ(help.currentTopic(), QStringLiteral("first.htm"));
}

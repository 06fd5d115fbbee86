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
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <functional>
#include <vector>

using KeysActTest = DesignerFixture;

// A row opens its window with a command, then puts another window in front, so only the key read
// from the item's own text can bring the first one back.
TEST_F(KeysActTest, EachKeyTheWindowMenuShowsBringsItsWindowToTheFront) {
    const struct {
        // Index into mnuWin, and for the child window also the number windowOfItem takes.
        int item;
        QAction* opens;
        // Polled after the key press. The child window counts as in front when its frame is the
        // active one and its menu item is checked, the other form when it is the application's
        // active window.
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
        // Section 1 is all that follows the first tab, so an item reading "Name, tab, Ctrl+X"
        // yields Ctrl+X. The count of one makes shown[0] the whole key and not the start of a
        // longer sequence.
        const QKeySequence shown(text.section(QLatin1Char('\t'), 1));
        ASSERT_EQ(shown.count(), 1);
        // The IFS window in front, then the key the item shows.
        main().mnuWin[0]->trigger();
        // The main window has to be active for its menu keys to work. With inFront then false, a
        // later true can come only from the key.
        QApplication::setActiveWindow(&main());
        ASSERT_ACTIVE_WINDOW(main());
        ASSERT_FALSE(row.inFront());
        QTest::keyClick(main().windowHandle(), shown[0].key(), shown[0].keyboardModifiers());
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor(row.inFront, 5000));
    }
}

// The driver is queued before the command because the dialog is over by the time trigger()
// returns. An ASSERT inside it leaves only the lambda, so the flag and the dialog result are
// checked in the test body.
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
        // Back in the plain mode the button reads Cancel, and the next Esc has to do what that
        // button does.
        EXPECT_EQ(p.cmdCancel->text(), QStringLiteral("Cancel"));
        keyThroughWindow(p, Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible()) << "Esc cancels the editor";
    });
    main().mnuCodeEditPalette->trigger();
    EXPECT_TRUE(ran);
    // Read after the dialog has gone: the result of the second Esc outlives the form in the
    // globals.
    EXPECT_EQ(main().globals.DialogResult, 2);
}

// Whichever control of the rearrange mode has the keys, Esc rejects the rearrangement: the copy
// index's digit filter, the drop-down and the buttons all leave it to the editor.
TEST_F(KeysActTest, EscRejectsTheRearrangementWhereverTheKeysAre) {
    int walked = 0;
    answers.modalDrivers.push_back([&walked](QDialog& d) {
        auto& p = static_cast<frmPalette&>(d);
        QApplication::setActiveWindow(&p);
        QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
        ASSERT_TRUE(p.rearranging());
        // Collected after the mode is entered, since visibility and enabled state are those of the
        // rearrange mode. The focus test is a bit mask, so a control that takes both Tab and click
        // focus counts too.
        std::vector<QWidget*> controls;
        for (QWidget* w : p.findChildren<QWidget*>())
            if (w->isVisibleTo(&p) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                controls.push_back(w);
        // Without this the walk could miss the control that filters its own keys and still pass.
        ASSERT_TRUE(std::find(controls.begin(), controls.end(), p.txtCopyIndex) != controls.end());
        for (QWidget* control : controls) {
            // Each Esc ends the mode, so every round but the first has to enter it again.
            if (!p.rearranging()) QTest::mouseClick(p.cmdReorder, Qt::LeftButton);
            control->setFocus(Qt::TabFocusReason);
            // The key goes to whatever has the focus, so pressing before the focus has moved would
            // test the previous control again.
            ASSERT_TRUE(QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }));
            keyThroughWindow(p, Qt::Key_Escape);
            EXPECT_FALSE(p.rearranging()) << "Esc with the keys in " << control->objectName().toStdString();
            EXPECT_TRUE(p.isVisible());
            ++walked;
        }
        // The last round left the mode, so this Esc closes the editor and lets the menu command
        // return.
        keyThroughWindow(p, Qt::Key_Escape);
    });
    main().mnuCodeEditPalette->trigger();
    // A failed ASSERT in the driver ends only the driver, and an empty walk would check nothing.
    // The count shows that several controls were really tried.
    EXPECT_GE(walked, 3);
}

// The pages are written to the fixture's folder before Help is opened, so that the window finds
// them. Tab then walks the two links of the first page forward and back before Enter follows one.
TEST_F(KeysActTest, TabReachesEachLinkOfAHelpPageAndEnterFollowsIt) {
    QDir(folder.path()).mkdir("help");
    const auto write = [this](const char* name, const char* html) {
        // The file is closed as the lambda ends, so the page is complete on disk before the help
        // window reads it.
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
    // The text browser selects the text of the link that Tab reaches, so the selection tells which
    // link has the keys.
    const auto marked = [&help] { return help.browser()->textCursor().selectedText(); };
    keyThroughWindow(help, Qt::Key_Tab);
    EXPECT_EQ(marked(), QStringLiteral("the first"));
    keyThroughWindow(help, Qt::Key_Tab);
    EXPECT_EQ(marked(), QStringLiteral("the second"));
    // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
    keyThroughWindow(help, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QStringLiteral("the first"));
    keyThroughWindow(help, Qt::Key_Return);
    EXPECT_EQ(help.currentTopic(), QStringLiteral("first.htm"));
}

// A link to a section of the same page leads there, and Tab goes on from there: to the links of
// that section, not back to the contents at the top.
TEST_F(KeysActTest, TabGoesOnFromWhereALinkToTheSamePageLed) {
    // The page has two contents links, then two sections that each end in two links of their own.
    // In page order the links are One, Two, one first, one second, two first, two second.
    QDir(folder.path()).mkdir("help");
    QString html = QStringLiteral("<html><body><p><a href=\"#one\">One</a> <a href=\"#two\">Two</a></p>");
    for (const char* section : {"one", "two"}) {
        html += QStringLiteral("<h2><a name=\"%1\"></a>Section %1</h2>").arg(QLatin1String(section));
        // Sixty lines a section make the page taller than the window, so following a link has to
        // scroll and a jump back to the top shows in the scroll bar.
        for (int line = 0; line < 60; ++line)
            html += QStringLiteral("<p>Line %1 of %2</p>").arg(line).arg(QLatin1String(section));
        // One arg() call fills both places of %1, giving "one first" and "one second". Their
        // targets need no file, as these links are only reached and never followed.
        html += QStringLiteral("<p><a href=\"a.htm\">%1 first</a> <a href=\"b.htm\">%1 second</a></p>")
                    .arg(QLatin1String(section));
    }
    html += QStringLiteral("</body></html>");
    QFile page(QDir(folder.path()).filePath(QStringLiteral("help/overview.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(html.toUtf8());
    // The file object lives until the test ends, so it is closed by hand to get its text onto the
    // disk before Help opens.
    page.close();
    main().mnuHelp->trigger();
    ASSERT_TRUE(main().hasForm<HelpWindow>());
    HelpWindow& help = main().form<HelpWindow>();
    QApplication::setActiveWindow(&help);
    ASSERT_TRUE(QTest::qWaitFor([&help] { return QApplication::activeWindow() == &help; }, 5000));
    const auto marked = [&help] { return help.browser()->textCursor().selectedText(); };
    keyThroughWindow(help, Qt::Key_Tab);
    keyThroughWindow(help, Qt::Key_Tab);
    ASSERT_EQ(marked(), QStringLiteral("Two"));
    keyThroughWindow(help, Qt::Key_Return);
    QScrollBar* bar = help.browser()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->value() > 0; })) << "the link scrolls to its section";
    // The position the link led to is the lower bound for the next step: a Tab that went back to
    // the contents would scroll above it.
    const int ledTo = bar->value();
    keyThroughWindow(help, Qt::Key_Tab);
    EXPECT_EQ(marked(), QStringLiteral("two first"));
    EXPECT_GE(bar->value(), ledTo) << "Tab stays in the section the link led to";
    keyThroughWindow(help, Qt::Key_Tab);
    EXPECT_EQ(marked(), QStringLiteral("two second"));
    // Back the other way from where a link led: the link before the section.
    for (int press = 0; press < 4; ++press)
        keyThroughWindow(help, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(marked(), QStringLiteral("Two"));
    keyThroughWindow(help, Qt::Key_Return);
    // The link led to the heading of section two, so the nearest link before it is the last of
    // section one, not the contents link that was followed.
    keyThroughWindow(help, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QStringLiteral("one second"));
}

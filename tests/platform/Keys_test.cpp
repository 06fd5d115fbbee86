// Enter as a desktop dialog takes it: the command button with the keys is pressed, whatever the
// window's default button; from any other control the key goes on to the window's default.
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "support/Waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>

namespace {

// A window of a box, a check box and command buttons, each counting its clicks; a dialog with OK
// its default, or a form of the program's child windows with no default at all.
template <class Window> struct Buttons {
    Window window;
    platform::TextBox* box = new platform::TextBox(QStringLiteral("1"), &window);
    QCheckBox* check = new QCheckBox(QStringLiteral("Check"), &window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    QToolButton* tool = new QToolButton(&window);
    std::map<std::string, int> clicks;

    Buttons() {
        platform::buttonsTakeEnter(window);
        auto* column = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, check, ok, cancel, tool})
            column->addWidget(w);
        tool->setFocusPolicy(Qt::TabFocus);
        if constexpr (std::is_base_of_v<QDialog, Window>) ok->setDefault(true);
        // As a dialog's buttons were once made: a button that is not the default's stand-in.
        cancel->setAutoDefault(false);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++clicks["ok"]; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++clicks["cancel"]; });
        QObject::connect(tool, &QToolButton::clicked, [this] { ++clicks["tool"]; });
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Enter with the keys on the control, as the window system sends it.
    std::map<std::string, int> enterOn(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_SOON(QApplication::focusWidget() == control, "the keys on control");
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        return clicks;
    }
};

using Clicked = std::map<std::string, int>;

} // namespace

TEST(EnterKey, PressesTheDialogsButtonWithTheKeysElseItsDefault) {
    {
        Buttons<QDialog> d;
        EXPECT_EQ(d.enterOn(d.cancel), (Clicked{{"cancel", 1}}));
    }
    {
        Buttons<QDialog> d;
        EXPECT_EQ(d.enterOn(d.tool), (Clicked{{"tool", 1}}));
    }
    for (const bool onBox : {true, false}) {
        Buttons<QDialog> d;
        EXPECT_EQ(d.enterOn(onBox ? static_cast<QWidget*>(d.box) : d.check), (Clicked{{"ok", 1}})) << onBox;
    }
}

TEST(EnterKey, PressesAFormsButtonWithTheKeys) {
    Buttons<QWidget> form;
    EXPECT_EQ(form.enterOn(form.cancel), (Clicked{{"cancel", 1}}));
    EXPECT_EQ(form.enterOn(form.ok), (Clicked{{"cancel", 1}, {"ok", 1}}));
    EXPECT_EQ(form.enterOn(form.box), (Clicked{{"cancel", 1}, {"ok", 1}})) << "no default button";
}

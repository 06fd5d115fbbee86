// The real message box and the real modal run, as a person sees them.
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Runs `look` on the modal window once it is up, then closes it.
void whileModal(std::function<void(QWidget&)> look) {
    QTimer::singleShot(0, [look] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        look(*modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->defaultButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

} // namespace

// A short text under a long title: the box is as wide as the title bar needs for the title in
// bold, beside the window's icon and buttons.
TEST(RealMessageBox, IsWideEnoughForItsTitle) {
    QtResponder real;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    for (const QString& title : {QStringLiteral("Problem in Drawing"), QStringLiteral("Error"),
                                 QStringLiteral("Cannot evaluate expression for the probability")}) {
        int width = 0;
        whileModal([&](QWidget& box) { width = box.width(); });
        EXPECT_EQ(real.messageBox({QStringLiteral("Overflow."), vbExclamation, title}), vbOK);
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + 110) << title.toStdString();
    }
}

// A modal dialog opened from a window of its own stands over that window, not over the window it
// was made by, so the window system does not raise the main window over its opener.
TEST(RealModalRun, TheDialogBelongsToTheWindowItWasOpenedFrom) {
    QWidget owner;
    QWidget opener;
    opener.setWindowTitle(QStringLiteral("Opener"));
    QDialog dialog(&owner);
    owner.show();
    opener.show();
    QApplication::setActiveWindow(&opener);
    QApplication::processEvents();
    QWindow* transientParent = nullptr;
    whileModal([&](QWidget&) { transientParent = dialog.windowHandle()->transientParent(); });
    QtResponder().runModal(dialog);
    EXPECT_EQ(transientParent, opener.windowHandle());
}

// A dialog narrower than its title is widened when it is run.
TEST(RealModalRun, ANarrowDialogIsWidenedForItsTitle) {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Trace Point Size"));
    dialog.setFixedSize(60, 40);
    int width = 0;
    whileModal([&](QWidget& shown) { width = shown.width(); });
    QtResponder().runModal(dialog);
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 110);
}

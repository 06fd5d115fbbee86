/*
 * Drives the expression dialog as a user would and checks what its caller gets back. Each test
 * queues a driver in answers, and runModal shows the form and lets the driver type and click. The
 * outcome is then read from g().DialogResult, 1 for Ok and 2 for Cancel or closing, and from
 * ExpressionValue. The form is a single instance shared by the tests, so each of them must cope
 * with the value an earlier one left.
 */
#include "common/frmEvaluate.h"

#include "shell/HelpWindow.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using EvaluateDialogTest = ProgramFixture;

namespace {
// The cast is unchecked and holds because these tests run no other dialog than frmEvaluate
// modally.
frmEvaluate& dialogOf(QDialog& d) {
    return static_cast<frmEvaluate&>(d);
}
} // namespace

TEST_F(EvaluateDialogTest, OkGivesTheValueOfTheTypedExpression) {
    frmEvaluate& form = frmEvaluate::get();
    EXPECT_EQ(form.windowTitle(), "Evaluate");
    EXPECT_EQ(form.cmdOk->text(), "Ok");
    EXPECT_EQ(form.cmdCancel->text(), "Cancel");
    EXPECT_EQ(form.cmdHelp->text(), "Help");
    EXPECT_TRUE(form.cmdOk->isDefault());
    EXPECT_EQ(form.txtExpression->font().family(), "Courier New");

    answers.modalDrivers.push_back([](QDialog& d) {
        QTest::keyClicks(dialogOf(d).txtExpression, "sqrt(2)/2 + 2rad");
        QTest::mouseClick(dialogOf(d).cmdOk, Qt::LeftButton);
    });
    platform::runModal(form);

    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(g().DialogResult, 1);
    // "2rad" is turned into degrees: 2 * 180 / pi is about 114.592, and with sqrt(2)/2, about
    // 0.707, the sum is about 115.299.
    EXPECT_FLOAT_EQ(form.ExpressionValue, float(std::sqrt(2.0) / 2 + 2 * 180 / 3.14159265358979));
    // The box is emptied on closing, so the shared form starts blank when it is next shown.
    EXPECT_TRUE(form.txtExpression->text().isEmpty());
    EXPECT_EQ(&frmEvaluate::get(), &form) << "one dialog for the whole run";
}

TEST_F(EvaluateDialogTest, ABadExpressionKeepsTheDialogOpenWithTheMessage) {
    frmEvaluate& form = frmEvaluate::get();
    // A known earlier value, which a refused expression followed by Cancel must leave in place.
    form.ExpressionValue = 7;
    bool stillOpen = false;
    QString textAfter;
    answers.modalDrivers.push_back([&](QDialog& d) {
        QTest::keyClicks(dialogOf(d).txtExpression, "2*-3");
        QTest::mouseClick(dialogOf(d).cmdOk, Qt::LeftButton);
        // Visibility and text are sampled inside the driver, between Ok and Cancel. After runModal
        // the form is hidden and its box empty, so neither could be checked there.
        stillOpen = d.isVisible();
        textAfter = dialogOf(d).txtExpression->text();
        // The refused Ok did not close the dialog, so the driver has to end it itself.
        QTest::mouseClick(dialogOf(d).cmdCancel, Qt::LeftButton);
    });
    platform::runModal(form);

    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].prompt, "Cannot evaluate expression");
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_EQ(answers.messages[0].style, 48);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(textAfter, "2*-3");
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(form.ExpressionValue, 7.0f) << "Cancel keeps the last value";
    EXPECT_TRUE(form.txtExpression->text().isEmpty());
}

TEST_F(EvaluateDialogTest, EnterIsOkAndClosingIsCancel) {
    frmEvaluate& form = frmEvaluate::get();
    answers.modalDrivers.push_back([](QDialog& d) {
        QTest::keyClicks(dialogOf(d).txtExpression, "1/0");
        QTest::keyClick(dialogOf(d).txtExpression, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << "a division by zero is no value";
        // A refused text stays in the box, and without this the next keys would be appended to
        // "1/0".
        dialogOf(d).txtExpression->clear();
        QTest::keyClicks(dialogOf(d).txtExpression, "3*4");
        QTest::keyClick(dialogOf(d).txtExpression, Qt::Key_Return);
    });
    platform::runModal(form);
    // One message belongs to the division by zero; the second Enter succeeded without another.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_EQ(form.ExpressionValue, 12.0f);

    // Closed by its window (no driver) right after an Ok: the caller must not see that Ok again.
    platform::runModal(form);
    // The result was 1 from the run before, so reading 2 shows that closing the window sets it
    // afresh.
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(EvaluateDialogTest, HelpOpensTheEvaluationTopicAndStaysOpen) {
    // QFile::copy does not create folders, so the help folder must exist before the page is copied
    // into it.
    QDir(folder.path()).mkpath("help");
    ASSERT_TRUE(
        QFile::copy(resourcePath("help/evaluationHelp.html"), folder.filePath("help/evaluationHelp.html")));
    frmEvaluate& form = frmEvaluate::get();
    bool stillOpen = false;
    answers.modalDrivers.push_back([&](QDialog& d) {
        QTest::mouseClick(dialogOf(d).cmdHelp, Qt::LeftButton);
        // Read while the driver runs, because the dialog is closed by the time runModal returns.
        stillOpen = d.isVisible();
    });
    platform::runModal(form);
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_TRUE(main().hasForm<HelpWindow>());
    EXPECT_EQ(main().form<HelpWindow>().currentTopic(), "evaluationHelp.html");
    EXPECT_TRUE(stillOpen);
}

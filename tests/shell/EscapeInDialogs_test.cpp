// Dialogs with no cancel button: Esc presses nothing, the dialog stays and keeps what was typed.
#include "common/frmEvaluate.h"
#include "document/frmAddComment.h"
#include "document/frmSaveIFSAs.h"
#include "engine/frmHowMany.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmCombinations.h"
#include "output/frmMovieSize.h"
#include "platform/Dialogs.h"
#include "support/StartedProgram.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <functional>
#include <ostream>

namespace {

// Declared ahead because the two types need each other: a row's open callback takes the fixture,
// and the fixture takes the row type as its test parameter.
class EscapeInDialogs;

struct NoCancelDialog {
    const char* name;
    std::function<void(EscapeInDialogs&)> open;
    std::function<QWidget*(QDialog&)> box; // the box typed into
    const char* typed;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its dialog name and not as a dump of the struct's bytes.
void PrintTo(const NoCancelDialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

// The using declaration makes main() public here, since the lambdas in the table below are not
// members and reach the window through a fixture reference.
class EscapeInDialogs : public StartedProgramFixture, public ::testing::WithParamInterface<NoCancelDialog> {
  public:
    using StartedProgramFixture::main;
    void movieCreator() {
        main().mnuFileNewMovie->trigger();
        frmCombinations::get().List1->setCurrentRow(0);
        frmCombinations::get().List2->setCurrentRow(1);
    }
};

// Typed through the window, as a desktop sends keys.
void typeInto(QWidget& window, const QString& text) {
    // The keys go to the window and Qt passes them to the focused widget, so the box must have
    // focus first. toLatin1() turns a character outside Latin-1 into 0, so the texts in the table
    // have to stay within that set.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        else
            QTest::keyClick(window.windowHandle(), c.toLatin1());
    }
}

// Any other widget type reads as an empty string, which fails the check on the typed text instead
// of passing unnoticed.
QString textOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->toPlainText();
    return QString();
}

// Each box callback casts without a check, so its row's open callback must show exactly that
// dialog type.
const NoCancelDialog Dialogs[] = {
    {"AddComment", [](EscapeInDialogs& t) { t.main().mnuCodeComment->trigger(); },
     [](QDialog& d) -> QWidget* { return static_cast<frmAddComment&>(d).txtComment; }, "first line\nsecond"},
    {"AddToListAs", [](EscapeInDialogs& t) { t.main().mnuNames[1]->trigger(); },
     [](QDialog& d) -> QWidget* { return static_cast<frmSaveIFSAs&>(d).txtName; }, "Typed"},
    {"Evaluate", [](EscapeInDialogs&) { platform::runModal(frmEvaluate::get()); },
     [](QDialog& d) -> QWidget* { return static_cast<frmEvaluate&>(d).txtExpression; }, "1+2"},
    {"HowMany", [](EscapeInDialogs& t) { t.main().mnuDrawFixedNumber->trigger(); },
     [](QDialog& d) -> QWidget* { return static_cast<frmHowMany&>(d).txtPlay; }, "7"},
    {"AnimatedGifSize",
     [](EscapeInDialogs& t) {
         t.movieCreator();
         frmCombinations::get().mnuFileSaveAnimated->trigger();
     },
     [](QDialog& d) -> QWidget* { return static_cast<frmAnimatedGifSize&>(d).txtMovieSize; }, "7"},
    {"MovieSize",
     [](EscapeInDialogs& t) {
         t.movieCreator();
         frmCombinations::get().mnuSizeDim[3]->trigger();
     },
     [](QDialog& d) -> QWidget* { return static_cast<frmMovieSize&>(d).txtSize; }, "7"},
};

TEST_P(EscapeInDialogs, EscPressesNothingAndTheTypedTextStays) {
    const NoCancelDialog& row = GetParam();
    bool shown = false, stayed = false;
    QString before, after;
    // Queued before open() because the trigger shows a modal dialog and returns only once it is
    // over: all the typing and reading happens in here.
    answers.modalDrivers.push_back([&](QDialog& d) {
        shown = true;
        QWidget* box = row.box(d);
        box->setFocus();
        typeInto(d, QString::fromUtf8(row.typed));
        before = textOf(box);
        QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        // Lets a close that was posted by the key take effect before visibility is read.
        QApplication::processEvents();
        stayed = d.isVisible();
        after = textOf(box);
    });
    row.open(*this);
    ASSERT_TRUE(shown) << "the dialog was never shown";
    // Only the last typed line is looked for: "first line\nsecond" is checked by "second". Text
    // the box held beforehand therefore does no harm.
    EXPECT_TRUE(before.contains(QString::fromUtf8(row.typed).split('\n').back())) << before.toStdString();
    EXPECT_TRUE(stayed) << "Esc closed the dialog";
    EXPECT_EQ(after.toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(NoCancelButton, EscapeInDialogs, ::testing::ValuesIn(Dialogs),
                         [](const ::testing::TestParamInfo<NoCancelDialog>& info) { return info.param.name; });

} // namespace

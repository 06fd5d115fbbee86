// Every caption of every window and dialog shows whole at the program's fonts: the room a control
// gives its text is at least what the font needs for it.
#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "common/frmEvaluate.h"
#include "design_ops/frmRotateCG.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "design_window/frmGridSize.h"
#include "design_window/frmPasteData.h"
#include "design_window/frmPreview.h"
#include "design_window/frmRotate.h"
#include "design_window/frmScale.h"
#include "design_window/frmSkew.h"
#include "designers/DesignerFixture.h"
#include "designers/DesignerWindow.h"
#include "designers/game/frmSierpG.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "designers/lattice/frmTriangleFractal.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/frmPythagorean.h"
#include "document/frmAddComment.h"
#include "document/frmDeleteIFS.h"
#include "document/frmIFSName.h"
#include "document/frmSaveIFSAs.h"
#include "engine/frmHowMany.h"
#include "fractal_window/frmAxisSize.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmImageSize.h"
#include "fractal_window/frmShortcuts.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/frmfunctions.h"
#include "function_table/frmSwap.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmAnimDetGif.h"
#include "output/frmCombinations.h"
#include "output/frmMovieSize.h"
#include "output/frmPrint.h"
#include "output/frmWeb.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

QString shownText(QString text) {
    // A single "&" marks the accelerator and takes no room; "&&" shows one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

struct Room {
    QSize have, need;
};

// The room the control gives its text and the room the text needs, for the controls that show a
// caption; nothing for the others.
std::optional<Room> captionRoom(QWidget* w) {
    const QFontMetrics fm(w->font());
    // Text is laid out in fractions of a pixel; a part of one is cut too.
    const auto advance = [&w](const QString& text) {
        return static_cast<int>(std::ceil(QFontMetricsF(w->font()).horizontalAdvance(text)));
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText) return std::nullopt;
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        if (label->wordWrap()) {
            const QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text);
            return Room{box.size(), QSize(std::min(needed.width(), box.width()), needed.height())};
        }
        const QSizeF needed = QFontMetricsF(w->font()).boundingRect(QRectF(), Qt::AlignLeft, text).size();
        return Room{box.size(), QSize(static_cast<int>(std::ceil(needed.width())),
                                      static_cast<int>(std::ceil(needed.height())))};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return Room{QSize(group->width() - label.left(), group->height()),
                    QSize(advance(shownText(group->title())), fm.height())};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int iconRoom = 0;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(button))
            return std::nullopt;
        else if (!button->icon().isNull())
            iconRoom = button->iconSize().width() + 4;
        const QRect r = button->style()->subElementRect(contents, &option, button);
        return Room{r.size(), QSize(advance(shownText(button->text())) + iconRoom, fm.height())};
    }
    return std::nullopt;
}

// "window/control: text (have < need)" for every caption that does not show whole.
QStringList cutCaptions(QWidget& window, const QString& name) {
    QStringList cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The child windows inside the main window are checked on their own.
        bool ownWindow = true;
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(p) || p->isWindow()) ownWindow = false;
        if (!ownWindow) continue;
        // A hidden control that a layout places, or that is sized when shown, has no place yet.
        if (!w->isVisibleTo(&window) &&
            ((w->parentWidget() && w->parentWidget()->layout()) || !w->testAttribute(Qt::WA_Resized)))
            continue;
        const std::optional<Room> room = captionRoom(w);
        if (!room) continue;
        if (room->have.width() >= room->need.width() && room->have.height() >= room->need.height()) continue;
        QString text = w->property("text").toString();
        if (auto* group = qobject_cast<QGroupBox*>(w)) text = group->title();
        cut << QStringLiteral("%1/%2 \"%3\": %4x%5 < %6x%7")
                   .arg(name,
                        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName(),
                        text.left(40))
                   .arg(room->have.width())
                   .arg(room->have.height())
                   .arg(room->need.width())
                   .arg(room->need.height());
    }
    return cut;
}

// Beside its title a window manager draws the window's icon and three buttons.
constexpr int TitleBarButtonsRoom = 110;

// "window: title (have < need)" when the window's title bar cuts its title. A child window's title
// bar is drawn by its frame in the main window; a dialog's by the window manager, in bold.
QStringList cutTitle(QWidget& w, const QString& name) {
    auto* form = qobject_cast<platform::Form*>(&w);
    const QString title = form ? form->Caption() : w.windowTitle();
    int have = 0, need = 0;
    if (form) {
        QMdiSubWindow* frame = form->frame();
        QStyleOptionTitleBar option;
        option.initFrom(frame);
        option.text = title;
        option.titleBarFlags = frame->windowFlags();
        option.subControls = QStyle::SC_All;
        // The frame lays its title bar out inside its border.
        const int border = frame->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &option, frame) ? 0 : 4;
        option.rect = QRect(border, border, frame->width() - 2 * border,
                            frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
        have = frame->style()
                   ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, frame)
                   .width();
        // The style draws the title whole only with 14 pixels of the label to spare.
        need = static_cast<int>(std::ceil(
                   QFontMetricsF(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title))) +
               14;
    } else {
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        have = w.width();
        need = QFontMetrics(bold).horizontalAdvance(title) + TitleBarButtonsRoom;
    }
    if (have >= need) return {};
    return {QStringLiteral("%1 title \"%2\": %3 < %4").arg(name, title).arg(have).arg(need)};
}

struct Window {
    const char* name;
    std::function<QWidget&(MDIForm1&)> open;
};

template <class F> Window form(const char* name) {
    return {name, [](MDIForm1&) -> QWidget& { return F::get(); }};
}

// A designer as Design > Examples opens it, which places and sizes it.
template <class F> Window example(int index, const char* name) {
    return {name, [index](MDIForm1& m) -> QWidget& {
                m.mnuDesignExample[static_cast<std::size_t>(index)]->trigger();
                QApplication::processEvents();
                return F::get();
            }};
}

std::vector<Window> allWindows() {
    return {
        {"MDIForm1", [](MDIForm1& m) -> QWidget& { return m; }},
        form<frmfunctions>("frmfunctions"),
        form<frmFractal>("frmFractal"),
        form<frmDesign>("frmDesign"),
        form<frmPreview>("frmPreview"),
        form<frmAbout>("frmAbout"),
        form<frmTracePoint>("frmTracePoint"),
        form<frmTracePointSize>("frmTracePointSize"),
        {"frmShortcuts",
         [](MDIForm1&) -> QWidget& {
             frmShortcuts::get().ShowDesignKeys(false);
             return frmShortcuts::get();
         }},
        form<frmAxisSize>("frmAxisSize"),
        form<frmPixelColoring>("frmPixelColoring"),
        form<frmColorStealing>("frmColorStealing"),
        form<frmAddComment>("frmAddComment"),
        form<frmDeleteIFS>("frmDeleteIFS"),
        form<frmSaveIFSAs>("frmSaveIFSAs"),
        form<frmHowMany>("frmHowMany"),
        form<frmScaleCG>("frmScaleCG"),
        form<frmRotateCG>("frmRotateCG"),
        form<frmEvaluate>("frmEvaluate"),
        form<frmMovieSize>("frmMovieSize"),
        form<frmAnimDetGif>("frmAnimDetGif"),
        form<frmPrint>("frmPrint"),
        form<frmCombinations>("frmCombinations"),
        form<frmAnimatedGifSize>("frmAnimatedGifSize"),
        form<frmWeb>("frmWeb"),
        form<frmGridSize>("frmGridSize"),
        form<frmDesignGridSize>("frmDesignGridSize"),
        form<frmPasteData>("frmPasteData"),
        form<frmScale>("frmScale"),
        form<frmRotate>("frmRotate"),
        form<frmSkew>("frmSkew"),
        form<frmSwap>("frmSwap"),
        form<frmSierpG>("frmSierpG"),
        example<frmPythagorean>(8, "frmPythagorean"),
        example<frmLsystem>(0, "frmLsystem"),
        example<frmKoch>(4, "frmKoch"),
        example<frmBinaryTree>(7, "frmBinaryTree"),
        example<frmTriangleFractal>(2, "frmTriangleFractal"),
        example<frmSymmetric>(9, "frmSymmetric"),
        example<frmComplex>(5, "frmComplex"),
        form<frmTilingSettings>("frmTilingSettings"),
        example<frmModSier>(3, "frmModSier"),
        example<frmTiling>(6, "frmTiling"),
        example<frmBoxFractal>(1, "frmBoxFractal"),
        // Last: a chaos game closes the Examples.
        {"frmfunctions (chaos game)",
         [](MDIForm1& m) -> QWidget& {
             m.mnuNewChaosGame->trigger();
             QApplication::processEvents();
             return frmfunctions::get();
         }},
    };
}

// Dialogs made afresh at each use; the caller owns them.
std::vector<Window> freshDialogs() {
    return {
        {"frmPalette", [](MDIForm1& m) -> QWidget& { return *new frmPalette(&m); }},
        {"frmIFSName", [](MDIForm1& m) -> QWidget& { return *new frmIFSName(&m); }},
        {"frmImageSize", [](MDIForm1& m) -> QWidget& { return *new frmImageSize(&m); }},
    };
}

// Started as a person starts the program, with the main window active.
using CaptionsTest = DesignerFixture;

// Shows the window as the program does, lets `look` at it once it has settled, and closes it. A
// dialog runs modally through the platform's real run, which is what a person sees.
void asShown(QWidget& w, const std::function<void(QWidget&)>& look) {
    const auto settleAndLook = [&w, &look] {
        // Layouts inside layouts settle one pass after another.
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        look(w);
    };
    if (auto* dialog = qobject_cast<QDialog*>(&w)) {
        // Some dialogs yield while they are being shown; the look waits for the dialog's own loop.
        const int outer = QThread::currentThread()->loopLevel();
        std::function<void()> whenRunning;
        whenRunning = [dialog, outer, &settleAndLook, &whenRunning] {
            if (QThread::currentThread()->loopLevel() <= outer) {
                QTimer::singleShot(10, dialog, whenRunning);
                return;
            }
            settleAndLook();
            // The close box, as a person would leave it; some dialogs keep Esc from cancelling.
            dialog->close();
            if (dialog->isVisible()) dialog->done(QDialog::Rejected);
        };
        QTimer::singleShot(0, dialog, whenRunning);
        platform::QtResponder().runModal(*dialog);
        dialog->hide();
        return;
    }
    if (auto* form = qobject_cast<platform::Form*>(&w))
        form->Show();
    else
        w.show();
    settleAndLook();
    // A designer's Close lets Design > Examples open the next one.
    if (auto* designer = qobject_cast<DesignerWindow*>(&w))
        designer->cmdClose_Click();
    else if (auto* form = qobject_cast<platform::Form*>(&w))
        // The close box: an editor such as the move editor gives the function table back.
        form->frame()->close();
    else
        w.hide();
}

} // namespace

TEST_F(CaptionsTest, EveryCaptionShowsWhole) {
    QStringList cut;
    const auto check = [&](QWidget& w, const char* name) {
        cut << cutCaptions(w, QString::fromLatin1(name));
        if (&w != &main()) cut << cutTitle(w, QString::fromLatin1(name));
    };
    for (const Window& window : allWindows()) {
        if (std::string(window.name) == "MDIForm1") {
            check(main(), window.name);
            continue;
        }
        asShown(window.open(main()), [&](QWidget& w) { check(w, window.name); });
    }
    for (const Window& window : freshDialogs()) {
        std::unique_ptr<QWidget> w(&window.open(main()));
        asShown(*w, [&](QWidget& shown) { check(shown, window.name); });
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// Pictures of every window as the screen shows it, for a person to look at (QUILLORY_SHOTS=<dir>).
// Under a real X server (QT_QPA_PLATFORM=xcb) with a window manager, the dialogs' title bars are
// the window manager's.
TEST_F(CaptionsTest, PicturesOfEveryWindow) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().resize(1500, 950);
    const auto picture = [&](QWidget& w, const char* name) {
        auto* form = qobject_cast<platform::Form*>(&w);
        QWidget& outer = form ? static_cast<QWidget&>(*form->frame()) : w;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(outer.window()));
        QTest::qWait(300);
        const QString file = shots + "/window-" + name + ".png";
        if (form) {
            form->frame()->grab().save(file);
        } else {
            // Room around the window for the window manager's frame and title bar, which Qt may
            // not know of yet.
            const QRect r = outer.frameGeometry().adjusted(-12, -40, 12, 12);
            outer.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(file);
        }
    };
    for (const Window& window : allWindows())
        if (std::string(window.name) != "MDIForm1")
            asShown(window.open(main()), [&](QWidget& w) { picture(w, window.name); });
    for (const Window& window : freshDialogs()) {
        std::unique_ptr<QWidget> w(&window.open(main()));
        asShown(*w, [&](QWidget& shown) { picture(shown, window.name); });
    }
}

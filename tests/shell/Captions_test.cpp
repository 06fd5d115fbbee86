// Every caption of every window and dialog, and every status line, list item and table cell at its
// widest, shows whole at the program's fonts: the room a control gives its text is at least what
// the font needs for it.
#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "common/frmEvaluate.h"
#include "design_ops/DesignGeometry.h"
#include "design_ops/frmRotateCG.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/FloatingPicture.h"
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
#include "function_table/TableControls.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmAnimDetGif.h"
#include "output/frmCombinations.h"
#include "output/frmMovieSize.h"
#include "output/frmPrint.h"
#include "output/frmWeb.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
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

// The face a font resolved to on this machine: another family's face, with other metrics, is the
// usual reason for a cut caption.
QString inFace(const QFont& font) {
    const QFontInfo face(font);
    return QStringLiteral(" (in %1 %2, %3 px)").arg(face.family(), face.styleName()).arg(face.pixelSize());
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
        QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                   -label->margin());
        // The indent moves the text away from the sides it is aligned to.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        if (indent > 0) {
            const Qt::Alignment align = label->alignment();
            box.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                       align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
        }
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        // A text given in lines shows in those lines, each unbroken.
        if (label->wordWrap() && !text.contains(QLatin1Char('\n'))) {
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

// The controls of a window that have their place in it.
std::vector<QWidget*> placedControls(QWidget& window) {
    std::vector<QWidget*> controls;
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
        controls.push_back(w);
    }
    return controls;
}

QString controlName(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// "window/control: text (have < need)" for every caption that does not show whole.
QStringList cutCaptions(QWidget& window, const QString& name) {
    QStringList cut;
    for (QWidget* w : placedControls(window)) {
        const std::optional<Room> room = captionRoom(w);
        if (!room) continue;
        if (room->have.width() >= room->need.width() && room->have.height() >= room->need.height()) continue;
        QString text = w->property("text").toString();
        if (auto* group = qobject_cast<QGroupBox*>(w)) text = group->title();
        cut << QStringLiteral("%1/%2 \"%3\": %4x%5 < %6x%7")
                       .arg(name, controlName(w), text.left(40))
                       .arg(room->have.width())
                       .arg(room->have.height())
                       .arg(room->need.width())
                       .arg(room->need.height()) +
                   inFace(w->font());
    }
    return cut;
}

int advance(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The room a line edit gives its text: its contents less its text margins and the two pixels it
// keeps on either side.
int lineEditRoom(QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * 2;
}

// What a line edit needs to show a text from its first character: the text and the caret after it.
int lineEditNeed(QLineEdit& box, const QString& text) {
    return qRound(QFontMetricsF(box.font()).horizontalAdvance(text)) + 1;
}

QString cutText(const QString& where, const QString& text, int have, int need, const QFont& font) {
    return QStringLiteral("%1 \"%2\": %3 < %4").arg(where, text).arg(have).arg(need) + inFace(font);
}

// "window/list "item": have < need" for every item of a list or combo box that the box cannot
// show whole: a combo box shows each item in its field, a list box in a row of its viewport.
QStringList cutItems(QWidget& window, const QString& name) {
    QStringList cut;
    for (QWidget* w : placedControls(window)) {
        const QString where = name + QLatin1Char('/') + controlName(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            int have = 0;
            if (combo->lineEdit()) {
                have = lineEditRoom(*combo->lineEdit());
            } else {
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.frame = combo->hasFrame();
                option.subControls = QStyle::SC_All;
                // The field less the pixel the style keeps on either side of the text.
                have = combo->style()
                           ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                           .width() -
                       2;
            }
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                int need =
                    combo->lineEdit() ? lineEditNeed(*combo->lineEdit(), text) : advance(combo->font(), text);
                if (!combo->itemIcon(i).isNull()) need += combo->iconSize().width() + 4;
                if (need > have) cut << cutText(where, text, have, need, combo->font());
            }
        } else if (auto* list = qobject_cast<QListView*>(w)) {
            const QAbstractItemModel* model = list->model();
            if (!model) continue;
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                if (list->isRowHidden(row)) continue;
                const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
                const int need = list->sizeHintForIndex(index).width() + 2 * list->spacing();
                const int have = list->viewport()->width();
                if (need > have) cut << cutText(where, index.data().toString(), have, need, list->font());
            }
        }
    }
    return cut;
}

// "frmfunctions/cell(row) "text": have < need" for every cell of the function table's shown rows
// that does not show its text whole.
QStringList cutCells(frmfunctions& table, const QString& form) {
    static const char* const columns[] = {"txta", "txtb",    "txtC",   "txtD",  "txtE",
                                          "txtF", "txtProb", "txtFPx", "txtFPy"};
    QStringList cut;
    for (int row = 0; row < g().CurrentIfs.MapCount; ++row)
        for (int column = 1; column <= 9; ++column) {
            ftable::TableBox* cell = table.cell(column, row);
            if (!cell->isVisibleTo(&table) || cell->text().isEmpty()) continue;
            const int have = lineEditRoom(*cell), need = lineEditNeed(*cell, cell->text());
            if (need > have)
                cut << cutText(QStringLiteral("frmfunctions (%1)/%2(%3)")
                                   .arg(form, QLatin1String(columns[column - 1]))
                                   .arg(row),
                               cell->text(), have, need, cell->font());
        }
    // The bounds boxes under the table are boxes of the same kind.
    for (int k = 0; k < 4; ++k)
        for (ftable::TableBox* box :
             {table.txtWin[static_cast<std::size_t>(k)], table.txtDesign[static_cast<std::size_t>(k)]}) {
            if (!box->isVisibleTo(&table)) continue;
            const int have = lineEditRoom(*box), need = lineEditNeed(*box, box->text());
            if (need > have)
                cut << cutText(QStringLiteral("frmfunctions (%1)/%2").arg(form, box->objectName()),
                               box->text(), have, need, box->font());
        }
    return cut;
}

// True when a status box shows exactly this text: printing it afresh gives the picture it has.
bool boxShows(platform::PictureBox& box, const QString& text) {
    const QImage shown = box.Image().copy();
    const double x = box.CurrentX, y = box.CurrentY;
    box.Cls();
    box.Print(text);
    const bool same = box.Image() == shown;
    box.Image() = shown;
    box.CurrentX = x;
    box.CurrentY = y;
    box.update();
    return same;
}

// "window/box "text": have < need" unless the status box shows the text whole. The text starts at
// the box's left edge, and the box's room ends at its right edge or where a control shown over it
// begins.
QStringList cutStatus(platform::PictureBox& box, const QString& text, const QString& name) {
    const QString where = name + QLatin1Char('/') + box.objectName();
    if (!box.isVisible()) return {where + QStringLiteral(" is hidden")};
    if (!boxShows(box, text)) return {where + QStringLiteral(" does not show \"%1\"").arg(text)};
    int have = std::min(box.width(), box.Image().width());
    const QObjectList siblings = box.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&box) + 1; i < siblings.size(); ++i) {
        auto* over = qobject_cast<QWidget*>(siblings[i]);
        if (over && over->isVisible() && over->geometry().intersects(box.geometry()))
            have = std::min(have, std::max(over->x() - box.x(), 0));
    }
    const int need = advance(box.font(), text);
    const int height = static_cast<int>(std::ceil(QFontMetricsF(box.font()).height()));
    if (have >= need && box.height() >= height) return {};
    return {QStringLiteral("%1 \"%2\": %3x%4 < %5x%6")
                .arg(where, text)
                .arg(have)
                .arg(box.height())
                .arg(need)
                .arg(height) +
            inFace(box.font())};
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
    return {QStringLiteral("%1 title \"%2\": %3 < %4").arg(name, title).arg(have).arg(need) +
            inFace(QApplication::font("QMdiSubWindowTitleBar"))};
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

// A movie of one-pixel frames, written byte by byte: the picture library takes its time over
// every frame it writes.
QByteArray onePixelMovie(int frames) {
    QByteArray gif("GIF89a");
    gif.append("\x01\x00\x01\x00\x80\x00\x00", 7);                 // 1 x 1, two colours
    gif.append("\x00\x00\x00\xff\xff\xff", 6);                     // black and white
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // played for ever
    for (int i = 0; i < frames; ++i) {
        gif.append("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);          // 100 ms
        gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // the whole picture
        gif.append("\x02\x02\x44\x01\x00", 5);                      // clear, colour 0, end
    }
    gif.append(';');
    return gif;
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
        cut << cutCaptions(w, QString::fromLatin1(name)) << cutItems(w, QString::fromLatin1(name));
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

// Edit Palette's instructions in the rearrange mode keep their four lines, at each face a machine
// may give the program's font.
TEST_F(CaptionsTest, PaletteInstructionsKeepTheirLines) {
    const QFont programFont = QApplication::font();
    for (const char* family : {"DejaVu Sans", "Liberation Sans"}) {
        SCOPED_TRACE(family);
        QFont face(QString::fromLatin1(family));
        face.setPointSizeF(programFont.pointSizeF());
        QApplication::setFont(face);
        std::unique_ptr<frmPalette> editor(new frmPalette(&main()));
        QTest::mouseClick(editor->cmdReorder, Qt::LeftButton);
        QStringList cut;
        asShown(*editor, [&](QWidget& w) {
            ASSERT_TRUE(editor->picInstr->isVisible());
            cut << cutCaptions(w, QStringLiteral("frmPalette"));
        });
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    }
    QApplication::setFont(programFont);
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

// The texts that status lines, lists and the function table's cells show at their widest, with
// the fractals list of the program's own list file: the point count of a long drawing, the corners
// of a pasted picture, the number of the last of a hundred maps, a movie of ten thousand frames, the
// list's names, and coefficients in the thousands in every code form.
TEST_F(CaptionsTest, StatusLinesListItemsAndCellsShowWhole) {
    QStringList cut;
    answers.answerFile(resourcePath("default.ifs"));
    main().mnuOpen->trigger();
    QApplication::processEvents();
    ASSERT_EQ(main().entryCaption(4).trimmed(), "Heighway Dragon");

    // The fractal window as a long drawing leaves it, nearly two thousand million steps (set, not
    // drawn), and Draw This Many adds a hundred; the count shows the steps less the fifty that a
    // drawing does not plot.
    main().mnuWin[1]->trigger();
    QApplication::processEvents();
    frmFractal& fractal = frmFractal::get();
    main().PointCount = 1999999900;
    g().PointsPlotted = true;
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& howMany = static_cast<frmHowMany&>(d);
        QTest::mouseClick(howMany.optDrawAdd, Qt::LeftButton);
        howMany.txtPlay->selectAll();
        QTest::keyClicks(howMany.txtPlay, "100");
        QTest::mouseClick(howMany.cmdOK, Qt::LeftButton);
    });
    main().mnuDrawFixedNumber->trigger();
    QApplication::processEvents();
    const QString count = QStringLiteral(" 1999999950");
    cut << cutStatus(*fractal.picCount, count, "frmFractal")
        << cutStatus(*fractal.picTrace, " Trace Off", "frmFractal");

    // Edit > Copy and Edit > Paste: the picture floats over the drawing with its corners shown,
    // then is moved where all four corners have a sign (Ctrl+Alt+P), and placed (Esc).
    main().mnuEditCopy->trigger();
    main().mnuEditPaste->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(fractal.picPaste->isVisible());
    cut << cutStatus(*fractal.picCoord,
                     floating::cornersText(floating::rectOf(*fractal.picfractal, *fractal.picPaste)),
                     "frmFractal");
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& place = static_cast<frmPasteData&>(d);
        QTest::mouseClick(place.optCorner[0], Qt::LeftButton);
        for (auto [box, text] : {std::pair{place.txtX, "-1.057"}, std::pair{place.txtY, "-1.057"},
                                 std::pair{place.txtWidth, "1.007"}, std::pair{place.txtHeight, "1.000"}}) {
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        QTest::mouseClick(place.cmdOk, Qt::LeftButton);
    });
    QTest::keyClick(fractal.picfractal, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    cut << cutStatus(*fractal.picCoord, "(-1.057,-1.057)(-0.050,-0.057)", "frmFractal");
    QTest::keyClick(fractal.picfractal, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(fractal.picPaste->isVisible());
    cut << cutStatus(*fractal.picCount, count, "frmFractal")
        << cutStatus(*fractal.picTrace, " Trace Off", "frmFractal");

    // Fractals > Add Current IFS to List As... and Delete from List...: the names of the list.
    for (int item : {1, 2}) {
        answers.modalDrivers.push_back([&cut](QDialog& d) {
            QApplication::processEvents();
            cut << cutCaptions(d, d.objectName()) << cutItems(d, d.objectName());
            d.reject();
        });
        main().mnuNames[static_cast<std::size_t>(item)]->trigger();
        QApplication::processEvents();
    }

    // The colouring list: the list's IFSs of as many maps as the current one.
    main().mnuCodeColorStealingOptions->trigger();
    QApplication::processEvents();
    cut << cutItems(frmColorStealing::get(), "frmColorStealing");
    frmColorStealing::get().frame()->close();

    // The function table: the widest coefficients in each code form, and the last of a hundred
    // maps selected in the design window.
    frmfunctions& table = frmfunctions::get();
    // The dialogs took the activation away; a person is back in the main window.
    QApplication::setActiveWindow(&main());
    main().mnuWin[0]->trigger();
    QApplication::processEvents();
    const auto type = [](ftable::TableBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    for (int column = 1; column <= 6; ++column)
        type(table.cell(column, 0), column % 2 ? "-1308" : "1308");
    type(table.txtWin[2], "-1308");
    type(table.txtDesign[3], "-1308");
    ASSERT_EQ(table.txtWin[2]->text(), "-1308.000");
    cut << cutCells(table, "compact");
    main().mnuRotation->trigger();
    cut << cutCells(table, "scale/rotation");
    main().mnuCodeMatrixFormat->trigger();
    cut << cutCells(table, "function");
    main().mnuMatrix->trigger();
    type(table.txtMaps, "100");
    QApplication::processEvents();
    table.txta[99]->setFocus();
    QApplication::processEvents();
    frmDesign& designWindow = frmDesign::get();
    cut << cutStatus(*designWindow.picTrans, "Tran.# 100", "frmDesign");
    // The pointer at the lower left corner of the design view while a polygon is drawn: its place
    // and the keys of the drawing.
    main().mnuDrawPoly->trigger();
    QApplication::processEvents();
    platform::PictureBox& view = *designWindow.picdesign;
    const QPoint corner(0, view.height() - 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(corner), view.mapToGlobal(QPointF(corner)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    cut << cutStatus(*designWindow.picCoord,
                     QStringLiteral("(%1,%2)").arg(design::format000(view.userX(corner.x())),
                                                   design::format000(view.userY(corner.y()))) +
                         designWindow.PolyKeyHint,
                     "frmDesign");

    // A chaos game in the fixed point form: a turn and a fixed point at the widest that can be
    // typed there (its cells take no minus sign).
    main().mnuNewChaosGame->trigger();
    QApplication::processEvents();
    type(table.txtF[0], "179.99");
    type(table.txtFPx[0], "1308");
    type(table.txtFPy[0], "1308");
    cut << cutCells(table, "fixed point");

    // The movie viewer: a movie of ten thousand frames at its last frame, a big one, a slow rate.
    const QString movie = folder.filePath("long.gif"), big = folder.filePath("big.gif");
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(onePixelMovie(10000));
    file.close();
    ASSERT_TRUE(platform::writeAnimatedGif(big, {QImage(1000, 1000, QImage::Format_RGB32)}, 100, 0).ok);
    frmWeb& viewer = frmWeb::get();
    answers.answerFile(big);
    main().mnuFileOpenMovie->trigger();
    QApplication::processEvents();
    cut << cutStatus(*viewer.picSize, " 1000 x 1000", "frmWeb");
    answers.answerFile(movie);
    main().mnuFileOpenMovie->trigger();
    QApplication::processEvents();
    viewer.button(QStringLiteral("backward"))->trigger();
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(&viewer, Qt::Key_Left, Qt::ControlModifier);
    QApplication::processEvents();
    cut << cutStatus(*viewer.picFrame, " Frame 10000 of 10000", "frmWeb")
        << cutStatus(*viewer.picRate, " 1000 ms/frame", "frmWeb")
        << cutStatus(*viewer.picLoop, " Continuous Loop: Off", "frmWeb");

    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

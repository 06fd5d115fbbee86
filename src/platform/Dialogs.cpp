#include "platform/Dialogs.h"

#include "platform/InputForm.h"
#include "platform/TextBoxes.h"
#include "platform/Titles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

QtResponder& realResponder() {
    static QtResponder real;
    return real;
}

Responder*& current() {
    static Responder* installed = nullptr;
    return installed;
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Quillory") : title;
}

QString forDisplay(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QColor toQColor(std::int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
std::int32_t fromQColor(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

} // namespace

int defaultAnswer(int style) {
    switch (style & 7) {
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNoCancel:
    case vbYesNo:
        return vbYes;
    case vbRetryCancel:
        return vbRetry;
    default:
        return vbOK;
    }
}

Responder& responder() {
    return current() ? *current() : realResponder();
}

Responder* setResponder(Responder* r) {
    Responder* previous = current();
    current() = r;
    return previous;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return responder().messageBox({prompt, style, titleOrDefault(title)});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return responder().inputBox({prompt, titleOrDefault(title), defaultText}).value_or(QString());
}

namespace {

// Why a typed file name cannot be saved under, or empty when it can.
QString nameProblem(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("No file name was typed.\r\n\r\nType a name for the file.");
    // A pasted line break or tab would go into the file's name unseen: the box shows it as a blank.
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("The name holds a line break, a tab or another control character, which the "
                              "name box shows as a blank.\r\n\r\nType the name again without it.");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral(
                   "\"%1\" starts with \".\": a file of that name is hidden, and the program's "
                   "Open dialogs do not list it.\r\n\r\nType a name that does not start with \".\".")
            .arg(name);
    return QString();
}

// Why a file cannot be written where its path puts it, or empty when it can.
QString placeProblem(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("The folder\r\n\r\n%1\r\n\r\ndoes not exist. Choose a folder that exists.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.isDir())
        return QStringLiteral("%1 is a folder. Choose another name.").arg(QDir::toNativeSeparators(path));
    if (!folder.isWritable())
        return QStringLiteral("The folder\r\n\r\n%1\r\n\r\ncannot be written to. Choose another folder.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("%1 cannot be written to. Choose another name.")
            .arg(QDir::toNativeSeparators(path));
    return QString();
}

// One question about every existing file a save would replace.
QString replaceQuestion(const QStringList& existing) {
    const QString first = QFileInfo(existing.front()).fileName();
    if (existing.size() == 1) return first + QStringLiteral(" already exists.\r\nDo you want to replace it?");
    return first + QStringLiteral(" and %1 more already exist.\r\nDo you want to replace them?")
                       .arg(existing.size() - 1);
}

// A save's answer made into the file it writes (in `answer`), or why it cannot be used.
QString checkedSave(FileAnswer& answer, const FileRequest& request, QStringList& existing) {
    const qsizetype slash = answer.fileName.lastIndexOf(QLatin1Char('/'));
    const QString name = answer.fileName.mid(slash + 1).trimmed();
    if (QString problem = nameProblem(name); !problem.isEmpty()) return problem;
    QString chosen = answer.fileName.left(slash + 1) + name;
    const std::vector<NameFilter> filters = nameFilters(request.filter);
    if (answer.filterIndex >= 1 && answer.filterIndex <= static_cast<int>(filters.size()))
        chosen = withFilterExtension(chosen, filters[static_cast<std::size_t>(answer.filterIndex - 1)]);
    answer.fileName = chosen;
    const QStringList written = request.writes ? request.writes(chosen) : QStringList{chosen};
    for (const QString& file : written) {
        if (QString problem = pathProblem(file); !problem.isEmpty()) return problem;
        if (QString problem = placeProblem(file); !problem.isEmpty()) return problem;
        if (QFileInfo::exists(file)) existing << file;
    }
    return QString();
}

} // namespace

std::optional<FileAnswer> fileDialog(const FileRequest& request) {
    FileRequest shown = request;
    if (shown.save)
        shown.defaultName =
            fittedName(shown.defaultName, shown.initialFolder, shown.filter, shown.filterIndex);
    for (;;) {
        std::optional<FileAnswer> answer = responder().fileDialog(shown);
        if (!answer) return std::nullopt;
        shown.filterIndex = answer->filterIndex;
        if (!shown.save) {
            if (answer->fileName.trimmed().isEmpty()) return std::nullopt;
            if (const QString problem = pathProblem(answer->fileName); !problem.isEmpty()) {
                MsgBox(problem, vbExclamation, titleOrDefault(shown.title));
                shown.initialFolder = QFileInfo(answer->fileName).absolutePath();
                continue;
            }
            return answer;
        }
        // Shown again, the dialog is where the person was and holds what they typed.
        const QFileInfo given(answer->fileName);
        if (!answer->shownFolder.isEmpty())
            shown.initialFolder = answer->shownFolder;
        else if (given.absoluteDir().exists())
            shown.initialFolder = given.absolutePath();
        shown.defaultName = answer->typedName.isEmpty() ? given.fileName() : answer->typedName;
        QStringList existing;
        if (const QString problem = checkedSave(*answer, shown, existing); !problem.isEmpty()) {
            MsgBox(problem, vbExclamation, titleOrDefault(shown.title));
            continue;
        }
        if (!existing.isEmpty() &&
            MsgBox(replaceQuestion(existing), vbYesNo | vbExclamation, titleOrDefault(shown.title)) != vbYes)
            continue;
        return answer;
    }
}
std::optional<ColorAnswer> colorDialog(const ColorRequest& request) {
    return responder().colorDialog(request);
}

namespace {

// A fixed dialog border: a title with the system menu and the close box, and no minimize or
// maximize button, which the window manager then offers in no other way either.
void fixedBorder(QWidget& dialog) {
    constexpr Qt::WindowFlags Dropped = Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint |
                                        Qt::WindowFullscreenButtonHint | Qt::WindowContextHelpButtonHint;
    const Qt::WindowFlags flags = (dialog.windowFlags() & ~Dropped) | Qt::Dialog | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialog.windowFlags() != flags) dialog.setWindowFlags(flags);
}

// While a dialog is shown, it keeps the size it opened with: the window manager can neither
// resize nor maximize it. The size is taken once the dialog's own showing has set it up; its
// limits are its own again when it hides.
class FixedSizeWhileShown : public QObject {
  public:
    explicit FixedSizeWhileShown(QDialog& dialog)
        : m_dialog(&dialog), m_min(dialog.minimumSize()), m_max(dialog.maximumSize()) {
        dialog.installEventFilter(this);
    }
    ~FixedSizeWhileShown() override {
        if (!m_dialog) return;
        m_dialog->removeEventFilter(this);
        m_dialog->setMinimumSize(m_min);
        m_dialog->setMaximumSize(m_max);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_dialog && event->type() == QEvent::ShowToParent) {
            QSize size = m_dialog->size();
            if (QLayout* layout = m_dialog->layout()) size = size.expandedTo(layout->totalMinimumSize());
            m_dialog->setFixedSize(size);
        }
        return false;
    }

  private:
    QPointer<QDialog> m_dialog;
    QSize m_min, m_max;
};

} // namespace

void runModal(QDialog& dialog) {
    fixedBorder(dialog);
    const FixedSizeWhileShown fixed(dialog);
    responder().runModal(dialog);
}

namespace {

class EscPressesNothing : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The keys a control of the dialog leaves reach the dialog, which would take Esc as reject.
        return watched == parent() && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
};

} // namespace

void withoutCancelButton(QDialog& dialog) {
    dialog.installEventFilter(new EscPressesNothing(&dialog));
}

bool openUrl(const QUrl& url) {
    return responder().openUrl(url);
}

std::vector<NameFilter> nameFilters(const QString& filter) {
    QString text = filter;
    text.replace(QChar(0), QChar('|'));
    const QStringList parts = text.split(QChar('|'), Qt::SkipEmptyParts);
    std::vector<NameFilter> result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts))
            if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
        result.push_back({parts[i], patterns});
    }
    return result;
}

namespace {

// The extensions a filter's patterns name ("*.jpg; *.jpeg" -> ".jpg", ".jpeg"); a pattern of any
// other shape names none.
QStringList filterExtensions(const NameFilter& filter) {
    QStringList extensions;
    for (const QString& pattern : filter.patterns) {
        if (!pattern.startsWith(QLatin1String("*."))) continue;
        const QString extension = pattern.mid(1);
        if (extension.size() < 2 || extension.contains(QLatin1Char('*')) ||
            extension.contains(QLatin1Char('?')) || extension.indexOf(QLatin1Char('.'), 1) >= 0)
            continue;
        extensions << extension;
    }
    return extensions;
}

} // namespace

QString withFilterExtension(const QString& fileName, const NameFilter& filter) {
    const QStringList extensions = filterExtensions(filter);
    if (extensions.isEmpty()) return fileName;
    const QString name = QFileInfo(fileName).fileName();
    for (const QString& extension : extensions)
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive)) return fileName;
    return fileName + extensions.front();
}

QString fittedName(const QString& name, const QString& folder, const QString& filter, int filterIndex) {
    if (name.isEmpty()) return name;
    const std::vector<NameFilter> filters = nameFilters(filter);
    const int index = std::clamp(filterIndex, 1, std::max<int>(1, static_cast<int>(filters.size())));
    // The extension the name keeps, and the one the dialog will add to it.
    QString kept, added;
    if (index <= static_cast<int>(filters.size())) {
        const QString full = withFilterExtension(name, filters[static_cast<std::size_t>(index - 1)]);
        if (full.size() > name.size())
            added = full.mid(name.size());
        else
            for (const QString& extension : filterExtensions(filters[static_cast<std::size_t>(index - 1)]))
                if (name.endsWith(extension, Qt::CaseInsensitive)) kept = name.right(extension.size());
    }
    QString stem = name.left(name.size() - kept.size());
    const qsizetype folderRoom = folder.isEmpty() ? 0 : folder.size() + 1;
    const auto fits = [&] {
        return (stem + kept + added).toUtf8().size() <= MaxNameBytes &&
               folderRoom + stem.size() + kept.size() + added.size() <= MaxPath;
    };
    while (stem.size() > 1 && !fits()) {
        stem.chop(1);
        if (stem.back().isHighSurrogate()) stem.chop(1);
    }
    // A cut may leave blanks at the end, which a save trims away.
    while (stem.size() > 1 && stem.back().isSpace())
        stem.chop(1);
    return stem + kept;
}

QString pathProblem(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (path.size() > MaxPath)
        return QStringLiteral(
                   "The path is %1 characters long; the program can use paths of up to %2 "
                   "characters:\r\n\r\n%3\r\n\r\nChoose a shorter name or a folder nearer the top.")
            .arg(path.size())
            .arg(MaxPath)
            .arg(shown);
    const QString name = QFileInfo(path).fileName();
    if (name.toUtf8().size() > MaxNameBytes)
        return QStringLiteral("The file name is longer than the file system allows (%1 bytes):\r\n\r\n%2"
                              "\r\n\r\nChoose a shorter name.")
            .arg(MaxNameBytes)
            .arg(name);
    return QString();
}

namespace {

// Room in a title bar beside its text: the window's icon, its buttons and the margins the window
// manager leaves around them.
constexpr int TitleBarRoom = 120;

// A message box's width grows with its text only; a short text under a long title would leave
// the window manager to cut the title. A spacer as wide as the title bar needs holds the box open.
void holdOpenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(titleBarWidth(titleAsWritten(box.windowTitle())), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount() - 1, 0, 1, grid->columnCount());
}

} // namespace

int titleBarWidth(const QString& title) {
    // Window managers draw titles in bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarRoom;
}

void fitTitle(QWidget& window) {
    const int needed = titleBarWidth(titleAsWritten(window.windowTitle()));
    if (window.minimumWidth() >= needed) return;
    if (window.maximumWidth() < needed) window.setMaximumWidth(needed);
    window.setMinimumWidth(needed);
}

int QtResponder::messageBox(const MessageRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    setLiteralTitle(box, request.title);
    box.setText(forDisplay(request.prompt));
    switch (request.style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Button {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Button> buttons;
    switch (request.style & 7) {
    case vbOKCancel:
        buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        buttons = {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.button;
    box.setStandardButtons(set);
    box.setDefaultButton(buttons.front().button);
    holdOpenForTitle(box);
    // The box sizes itself to its text and keeps that size.
    fixedBorder(box);
    const int pressed = box.exec();
    for (const Button& b : buttons)
        if (pressed == b.button) return b.answer;
    // Closing the box answers as its Cancel button would, or as its only button.
    for (const Button& b : buttons)
        if (b.answer == vbCancel) return vbCancel;
    return buttons.size() == 1 ? buttons.front().answer : vbCancel;
}

std::optional<QString> QtResponder::inputBox(const InputRequest& request) {
    InputForm form(forDisplay(request.prompt), request.title, request.defaultText,
                   QApplication::activeWindow());
    runModal(form);
    if (form.result() != QDialog::Accepted) return std::nullopt;
    return form.txtInput->text();
}

namespace {

// The name box of a save dialog holds `name`. A whole path would take the dialog to its folder,
// which may not exist: it goes into the box as it is.
void showName(QFileDialog& dialog, const QString& name) {
    if (name.isEmpty()) return;
    QLineEdit* box =
        QDir::isAbsolutePath(name) ? dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (box)
        box->setText(name);
    else
        dialog.selectFile(name);
}

// A folder's path typed in the name box takes the dialog to that folder and stays in the box, where
// a name typed next would be added to it: the file would go elsewhere, under a name never typed.
// The box is emptied for the name; a folder chosen from the list leaves the box as it is.
class FileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QDir before = directory();
        const QString typed = box ? box->text() : QString();
        QFileDialog::accept();
        if (!box || result() == QDialog::Accepted || typed.isEmpty()) return;
        const QString entered = QDir::cleanPath(before.absoluteFilePath(typed));
        if (directory().absolutePath() == before.absolutePath() || entered != directory().absolutePath())
            return;
        box->clear();
        // An empty box selects the folder itself in the list, and a selection is taken before the box.
        for (auto* view : findChildren<QAbstractItemView*>())
            if (view->objectName() == QLatin1String("listView") ||
                view->objectName() == QLatin1String("treeView"))
                view->clearSelection();
    }
};

} // namespace

std::optional<FileAnswer> QtResponder::fileDialog(const FileRequest& request) {
    FileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
    // Qt takes a filter's patterns from the parentheses that end its text. The descriptions
    // already name their patterns, so the dialog shows each description alone, as given.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const std::vector<NameFilter> pairs = nameFilters(request.filter);
    QStringList filters;
    for (const NameFilter& pair : pairs)
        filters << QStringLiteral("%1 (%2)").arg(pair.description, pair.patterns.join(QChar(' ')));
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question before replacing a file is asked once the filter's extension is added.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        showName(dialog, request.defaultName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileAnswer answer;
    answer.fileName = dialog.selectedFiles().front();
    answer.shownFolder = dialog.directory().absolutePath();
    // A name typed in the folder shown comes back relative to it, a path typed whole as it was.
    QString prefix = answer.shownFolder;
    if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
    answer.typedName =
        answer.fileName.startsWith(prefix) ? answer.fileName.mid(prefix.size()) : answer.fileName;
    // The chosen filter comes back as the shown text or as the whole filter, by Qt's version.
    const QString chosen = dialog.selectedNameFilter();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (chosen == filters[static_cast<qsizetype>(i)] || chosen == pairs[i].description.simplified()) {
            answer.filterIndex = static_cast<int>(i) + 1;
            break;
        }
    }
    return answer;
}

std::optional<ColorAnswer> QtResponder::colorDialog(const ColorRequest& request) {
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, toQColor(request.custom[static_cast<size_t>(i)]));
    const QColor chosen = QColorDialog::getColor(toQColor(request.initial), QApplication::activeWindow());
    if (!chosen.isValid()) return std::nullopt;
    ColorAnswer answer;
    answer.colour = fromQColor(chosen);
    for (int i = 0; i < 16; ++i)
        answer.custom[static_cast<size_t>(i)] = fromQColor(QColorDialog::customColor(i));
    return answer;
}

void QtResponder::runModal(QDialog& dialog) {
    // The dialog belongs to the window it was opened from: the window system keeps that window
    // under it and gives it back the activation when it closes, instead of raising the main
    // window over a window of its own such as the movie creator.
    QWidget* opener = QApplication::activeWindow();
    if (opener && opener != &dialog) {
        dialog.winId();
        if (QWindow* handle = dialog.windowHandle(); handle && opener->windowHandle())
            handle->setTransientParent(opener->windowHandle());
    }
    fitTitle(dialog);
    dialog.exec();
}

bool QtResponder::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace platform

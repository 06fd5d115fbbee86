#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QUrl;
class QWidget;

namespace platform {

// Message box styles: a button set plus an icon.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Message box answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// The first (default) answer of a style's button set.
int defaultAnswer(int style);

struct MessageRequest {
    QString prompt;
    int style = 0;
    QString title;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// A file dialog. The filter is pairs of description and pattern separated by '|' (or NUL),
// for example "Iterated Function Systems (*.ifs)|*.ifs".
struct FileRequest {
    bool save = false;
    QString filter;
    QString initialFolder;
    QString title;
    QString defaultName;
    int filterIndex = 1; // from 1
    // A save whose chosen name is not the one file it writes (a movie's numbered frames, a design
    // movie beside it): the files it writes for that name, each asked about before any is written.
    std::function<QStringList(const QString& chosen)> writes = {};
};

struct FileAnswer {
    QString fileName; // full path
    int filterIndex = 1;
    // The folder the dialog showed and what its name box held, so that a name the program refuses
    // is shown again as it was typed; empty when the responder cannot tell.
    QString shownFolder = {};
    QString typedName = {};
};

using CustomColorTable = std::array<std::int32_t, 16>;

struct ColorRequest {
    std::int32_t initial = 0; // RGB long: red + 256 green + 65536 blue
    CustomColorTable custom{};
};

struct ColorAnswer {
    std::int32_t colour = 0;
    CustomColorTable custom{};
};

// Every question the program asks a person goes through one responder. The real one shows the
// dialogs; tests install one that records the questions and answers them.
class Responder {
  public:
    virtual ~Responder() = default;
    virtual int messageBox(const MessageRequest& request) = 0;
    // nullopt: cancelled.
    virtual std::optional<QString> inputBox(const InputRequest& request) = 0;
    virtual std::optional<FileAnswer> fileDialog(const FileRequest& request) = 0;
    virtual std::optional<ColorAnswer> colorDialog(const ColorRequest& request) = 0;
    // Runs a modal form until it hides.
    virtual void runModal(QDialog& dialog) = 0;
    // Hands a web or mail link to the desktop; false when nothing could open it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The responder in force (the real one unless a test installed another).
Responder& responder();
// Installs a responder; returns the previous one. Passing nullptr restores the real one.
Responder* setResponder(Responder* r);

// The classic calls. A box given no title shows "Quillory". Multi-line prompts use CR LF.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// Returns the typed text, or an empty text when cancelled (as the classic InputBox does).
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
// A save dialog's answer is the file that is to be written: the name trimmed of blanks, with the
// chosen filter's extension added to a name typed without it, after one question about every
// existing file the save writes ("No" shows the dialog again). A name that is empty or starts with
// ".", a folder that does not exist and a path the program cannot use are refused with a message
// that says why. The dialog shows again in the folder it showed, holding what was typed.
std::optional<FileAnswer> fileDialog(const FileRequest& request);
std::optional<ColorAnswer> colorDialog(const ColorRequest& request);
void runModal(QDialog& dialog);
// A dialog none of whose buttons is the cancel button: Esc presses nothing and closes nothing,
// whatever control has the keys. Its close box is its own.
void withoutCancelButton(QDialog& dialog);
bool openUrl(const QUrl& url);

// The width a window needs for the window manager to show its title whole beside its buttons.
int titleBarWidth(const QString& title);
// Widens a window that is narrower than its title needs.
void fitTitle(QWidget& window);

// The real responder: Qt's message box and common dialogs, and the program's own input box.
class QtResponder : public Responder {
  public:
    int messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest& request) override;
    std::optional<FileAnswer> fileDialog(const FileRequest& request) override;
    std::optional<ColorAnswer> colorDialog(const ColorRequest& request) override;
    void runModal(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
};

// One pair of a classic filter: the text the dialog shows and the patterns it lists files by.
struct NameFilter {
    QString description;
    QStringList patterns;
};
// The pairs of "desc|pattern|desc|pattern" (or NUL-separated); a pattern holds several parts
// separated by ';'.
std::vector<NameFilter> nameFilters(const QString& filter);

// The longest path the program opens or writes, in characters, as the classic dialogs' buffer.
inline constexpr int MaxPath = 256;
// The longest file name the file system takes, in bytes of UTF-8, extension included.
inline constexpr int MaxNameBytes = 255;

// The name with the filter's extension added unless it already ends in one of the filter's
// extensions, in any case of letters; a filter of no single extension ("*.*") adds nothing.
QString withFilterExtension(const QString& fileName, const NameFilter& filter);
// A save dialog's offered name cut, before its extension, to what the file system takes and the
// program's path limit allows in `folder`, with room for the extension the chosen filter adds.
QString fittedName(const QString& name, const QString& folder, const QString& filter, int filterIndex);
// Why a path cannot be used, or empty when it can.
QString pathProblem(const QString& path);

} // namespace platform

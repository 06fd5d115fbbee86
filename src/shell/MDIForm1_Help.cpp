/*
 * Builds the Help menu and carries out its items, which end in a help page on disk, a web page, a
 * mail draft or the About box. Local topics pass through shell::openHelpTopic to the one
 * HelpWindow, while web and mail links are put together here and handed to platform::openUrl. A
 * failure on any of these three routes is told to the user in a message box at the end of the
 * route. mnuHelpMenu must exist before buildHelpMenu runs.
 */
#include "platform/Dialogs.h"
#include "shell/HelpWindow.h"
#include "shell/frmAbout.h"
#include "shell/MDIForm1.h"
#include "shell/WebLinks.h"

#include <QDir>
#include <QMenu>
#include <QUrl>

namespace {

// Our own placeholder host and address; the paths and subjects are the program's.
const QString WebFolder = QStringLiteral("https://quillory.example.org/");
const QString MailAddress = QStringLiteral("support@quillory.example.org");

// A mailto link has no host, so the address goes into the path. The subject is joined on as it
// stands, and QUrl encodes its spaces when the link is written out.
QUrl mailLink(const QString& subject) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(MailAddress);
    url.setQuery(QStringLiteral("subject=") + subject);
    return url;
}

} // namespace

void MDIForm1::buildHelpMenu() {
    // Makes the item, names it and connects it in one step. The handlers take no arguments, so the
    // checked flag that triggered carries is dropped.
    auto add = [this](const char* caption, void (MDIForm1::*handler)(), const char* name) {
        QAction* action = mnuHelpMenu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuHelp = add("&Help", &MDIForm1::mnuHelp_Click, "mnuHelp");
    mnuWebHelp = add("&Web Based Help", &MDIForm1::mnuWebHelp_Click, "mnuWebHelp");
    mnuHelpBug = add("Send &Bug Report", &MDIForm1::mnuHelpBug_Click, "mnuHelpBug");
    mnuHelpEmail = add("Send &Email", &MDIForm1::mnuHelpEmail_Click, "mnuHelpEmail");
    mnuHelpWeb = add("&Visit Web Site for Updates", &MDIForm1::mnuHelpWeb_Click, "mnuHelpWeb");
    mnuHelpGallery = add("&Visit Web Gallery", &MDIForm1::mnuHelpGallery_Click, "mnuHelpGallery");
    mnuHelpVisitClassic = add("&Visit Classic IFS Website", &MDIForm1::mnuHelpVisitClassic_Click, "mnuHelpVisitClassic");
    mnuHelpMenu->addSeparator();
    mnuWindowAbout = mnuHelpMenu->addAction(QStringLiteral("&About Quillory..."));
    mnuWindowAbout->setObjectName(QStringLiteral("mnuWindowAbout"));
    connect(mnuWindowAbout, &QAction::triggered, this, &MDIForm1::mnuWindowAbout_Click);
}

void MDIForm1::mnuWindowAbout_Click() {
    // Each opening is a fresh box with a new random example, as after the splash was closed.
    frmAbout& about = frmAbout::get();
    about.Form_Load();
    platform::runModal(about);
}

// The topic is a page's file name, such as "overview.htm", not a full path.
void MDIForm1::GetHelpFile(const QString& topic) {
    if (!shell::openHelpTopic(topic))
        platform::MsgBox(QStringLiteral("The help file could not be loaded.\r\n\r\n"
                                        "Make sure that IFS Help.chm is in the same\r\n"
                                        "folder that contains Quillory."),
                         platform::vbExclamation, QStringLiteral("Help Error"));
}

// Returns whether the page was shown and leaves the message to the caller, so GetHelpFile and
// openOwnHelpTopic can each name a different file in theirs.
bool shell::openHelpTopic(const QString& topic) {
    MDIForm1& m = MDIForm1::instance();
    // The help is a folder of pages beside the program, one page per topic.
    const QString folder = QDir(m.ProgramFolder).filePath(QStringLiteral("help"));
    const bool shown = m.form<HelpWindow>().showTopic(folder, topic);
    // Set even when the page could not be shown, since the window has been asked for by then.
    // Finish reads this flag to decide whether to call CloseHelpWindows.
    m.HelpShown = true;
    return shown;
}

void shell::openOwnHelpTopic(const QString& topic) {
    if (!openHelpTopic(topic))
        platform::MsgBox(QStringLiteral("The help file could not be loaded.\r\n\r\n"
                                        "Make sure that IFShelp.chm is in the same\r\n"
                                        "folder that contains Quillory."),
                         platform::vbExclamation, QStringLiteral("Help Error"));
}

void MDIForm1::CloseHelpWindows() {
    // Asked first, so that closing does not call for a help window that was never made.
    if (hasForm<HelpWindow>())
        form<HelpWindow>().close();
}

// The two parts are simply joined. The folder ends in a slash, so the path must not begin with
// one: "ifs/ifs.htm" is the right form.
QUrl shell::webPage(const QString& path) { return QUrl(WebFolder + path); }

void shell::openWebPage(const QString& path) {
    if (!platform::openUrl(webPage(path)))
        platform::MsgBox(QStringLiteral("A problem occurred with the browser"), platform::vbExclamation,
                         QStringLiteral("URL Failed"));
}

namespace {
void openWeb(const QString& path) { shell::openWebPage(path); }
void openMail(const QString& subject) {
    if (!platform::openUrl(mailLink(subject)))
        platform::MsgBox(QStringLiteral("A problem occurred in trying to send email"), platform::vbExclamation,
                         QStringLiteral("Mail Failed"));
}
} // namespace

void MDIForm1::mnuHelp_Click() {
    // Cleared before the help opens, so that a drawing loop watching this flag stops instead of
    // running on behind the help window.
    globals.IsDrawing = false;
    GetHelpFile(QStringLiteral("overview.htm"));
}

void MDIForm1::mnuWebHelp_Click() { openWeb(QStringLiteral("Quillory/IFShelp/index.htm")); }

void MDIForm1::mnuHelpBug_Click() {
    globals.IsDrawing = false;
    openMail(QStringLiteral("Quillory Bug Report"));
}

void MDIForm1::mnuHelpEmail_Click() {
    globals.IsDrawing = false;
    openMail(QStringLiteral("Quillory"));
}

void MDIForm1::mnuHelpWeb_Click() {
    globals.IsDrawing = false;
    openWeb(QStringLiteral("Quillory/index.htm"));
}

void MDIForm1::mnuHelpGallery_Click() {
    globals.IsDrawing = false;
    openWeb(QStringLiteral("Quillory/gallery/gallery.htm"));
}

void MDIForm1::mnuHelpVisitClassic_Click() {
    globals.IsDrawing = false;
    openWeb(QStringLiteral("ifs/ifs.htm"));
}

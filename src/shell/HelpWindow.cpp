#include "shell/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow() : m_browser(new QTextBrowser(this)) {
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Quillory Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    resize(720, 640);
}

bool HelpWindow::showTopic(const QString& folder, const QString& topic) {
    const QFileInfo page(QDir(folder).filePath(topic));
    // A topic names a file of the help folder, never a path elsewhere.
    if (topic.isEmpty() || topic.contains('/') || topic.contains('\\') || !page.isFile() ||
        !page.isReadable())
        return false;
    m_browser->setSearchPaths({folder});
    m_browser->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    // Minimized by the user, the window comes back as it was.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpWindow::currentTopic() const {
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}

#include "shell/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Where the anchor of that name starts in the page; -1 when it has none.
int anchorStart(const QTextDocument& page, const QString& name) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name)) return block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) return it.fragment().position();
    }
    return -1;
}

} // namespace

HelpWindow::HelpWindow() : m_browser(new QTextBrowser(this)) {
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Quillory Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    m_browser->installEventFilter(this);
    m_browser->viewport()->installEventFilter(this);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = m_browser->source().resolved(link);
        m_ledTo = target.adjusted(QUrl::RemoveFragment) == m_browser->source().adjusted(QUrl::RemoveFragment)
                      ? target.fragment()
                      : QString();
    });
    resize(720, 640);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) m_ledTo.clear();
    if (watched != m_browser || event->type() != QEvent::KeyPress || m_ledTo.isEmpty())
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Tab;
    if (!forward && key->key() != Qt::Key_Backtab) return QWidget::eventFilter(watched, event);
    const int at = anchorStart(*m_browser->document(), m_ledTo);
    m_ledTo.clear();
    if (at < 0) return QWidget::eventFilter(watched, event);
    // The browser goes to the link after (or before) its mark: the mark is put where the link led,
    // for the browser to go on from.
    QTextCursor from(m_browser->document());
    if (forward && at > 0) {
        from.setPosition(at - 1);
        from.setPosition(at, QTextCursor::KeepAnchor);
    } else if (!forward) {
        from.setPosition(at);
        from.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    m_browser->setTextCursor(from);
    return QWidget::eventFilter(watched, event);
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

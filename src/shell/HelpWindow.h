#pragma once

#include <QWidget>

class QTextBrowser;

// The help viewer: the program's help pages (HTML files in the help folder beside the program).
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow();
    // Shows a topic file of the folder; false when the file is not there.
    bool showTopic(const QString& folder, const QString& topic);
    QString currentTopic() const;
    QTextBrowser* browser() const { return m_browser; }

  private:
    QTextBrowser* m_browser;
};

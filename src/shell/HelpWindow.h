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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTextBrowser* m_browser;
    // The name a link to this same page led to, until Tab goes on from there.
    QString m_ledTo;
};

namespace shell {

// The one way the program opens its help pages: shows a topic in the help window and notes that a
// help window may be open (MDIForm1::HelpShown). False when the topic cannot be shown.
bool openHelpTopic(const QString& topic);
// For the windows that open the help themselves rather than through MDIForm1::GetHelpFile: the
// topic, or their own "Help Error" when it cannot be shown.
void openOwnHelpTopic(const QString& topic);

} // namespace shell

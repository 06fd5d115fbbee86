#include "fractal_window/frmShortcuts.h"

#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QMdiSubWindow>

using namespace platform;

frmShortcuts::frmShortcuts() {
    setObjectName(QStringLiteral("frmShortcuts"));
    setCaption(QStringLiteral("Mouse/Keyboard Shortcuts"));
    picText = new PictureBox(this);
    picText->setObjectName(QStringLiteral("picText"));
    picText->setFocusPolicy(Qt::NoFocus);
    picText->setBackColor(vbWhite);
}

frmShortcuts& frmShortcuts::get() {
    return MDIForm1::instance().form<frmShortcuts>();
}

void frmShortcuts::ShowTraceKeys() {
    static const struct {
        const char* text;
        bool bold;
    } lines[] = {
        {"Ctrl-T", true},
        {"  toggle trace on/off", false},
        {"Ctrl-Right mouse click", true},
        {"or Trace/Set Initial Point", true},
        {"  select initial point", false},
        {"", false},
        {"Spacebar", true},
        {"  select random function", false},
        {"1,2,3,...,9", true},
        {"  select that function", false},
        {"shift-10,shift-11,...", true},
        {"  select that function", false},
    };
    picText->ScaleReset();
    const int lineHeight = static_cast<int>(picText->TextHeight(QStringLiteral("T")));
    const int charWidth = static_cast<int>(picText->TextWidth(QStringLiteral("e")));
    const int clientWidth = 28 * charWidth, clientHeight = 13 * lineHeight;
    if (QMdiSubWindow* f = frame()) {
        const QSize outerExtra = f->size() - size();
        f->setGeometry(0, 0, clientWidth + outerExtra.width(), clientHeight + outerExtra.height());
    } else {
        setGeometry(0, 0, clientWidth, clientHeight);
    }
    picText->setGeometry(0, 0, clientWidth, clientHeight);
    picText->setPixelSize(clientWidth, clientHeight);
    Show();
    picText->Cls();
    m_lines.clear();
    for (const auto& line : lines) {
        picText->setFontBold(line.bold);
        picText->Print(QString::fromLatin1(line.text));
        m_lines << QString::fromLatin1(line.text);
    }
    picText->setFontBold(false);
    picText->Refresh();
}

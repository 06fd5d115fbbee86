/*
 * Builds the About box in code and steps through the example fractals. The constructor creates the
 * widgets and lays them out, then calls Form_Load, which fills the texts and picks a random first
 * example. Each change of example goes through showExampleNumber, which keeps the current number
 * in m_example and updates picture and name together. Clicks on the picture arrive through its
 * Click callback and those on the name through the event filter, and both move on by one.
 */
#include "shell/frmAbout.h"

#include "engine/GameRandom.h"
#include "platform/PictureBox.h"
#include "shell/AboutExamples.h"
#include "shell/MDIForm1.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One side length serves the widget, its pixel size and the drawn example, so the drawing fills
// the picture box exactly.
constexpr int PictureSide = 220;

QString buildDate() {
    // The compiler pads a one-digit day in __DATE__ with a second blank, which simplified()
    // reduces to one ("Jan  5" becomes "Jan 5") so that the format matches. The C locale is needed
    // because the month names are always English.
    const QDate built = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return QLocale::c().toString(built, QStringLiteral("d MMMM yyyy"));
}

} // namespace

frmAbout& frmAbout::get() { return MDIForm1::instance().form<frmAbout>(); }

frmAbout::frmAbout() {
    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(PictureSide, PictureSide);
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->Click = [this] { Picture1_Click(); };
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setCursor(Qt::PointingHandCursor);
    // QLabel has no signal for a plain click, so the label's mouse events are caught in
    // eventFilter.
    lblName->installEventFilter(this);
    lblTitle = new QLabel(this);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(this);
    lblDescription = new QLabel(this);
    lblDescription->setWordWrap(true);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    // Nothing in this class shows the button again; code that wants it on screen must make it
    // visible.
    cmdOk->setVisible(false);
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOk_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(Picture1);
    left->addWidget(lblName);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(lblTitle);
    right->addWidget(lblVersion);
    right->addSpacing(8);
    right->addWidget(lblDescription);
    right->addSpacing(8);
    right->addWidget(Label1);
    right->addStretch();
    right->addWidget(cmdOk, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    // The texts must be in place before the size hint is taken, or the minimum size would be
    // worked out from empty labels.
    Form_Load();
    setMinimumSize(sizeHint());
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About Quillory"));
    lblTitle->setText(QStringLiteral("Quillory"));
    lblVersion->setText(QStringLiteral("Compiled ") + buildDate());
    const QString crlf = QStringLiteral("\r\n");
    lblDescription->setText(
        QStringList{QStringLiteral("This program is free to use for teaching and exploring fractal geometry."), QString(),
                    QStringLiteral("The Quillory developers"), QStringLiteral("Quillory project"),
                    QStringLiteral("quillory.example.org"), QString(),
                    QStringLiteral("email: support@quillory.example.org"),
                    QStringLiteral("https://quillory.example.org/Quillory/"), QString(),
                    QStringLiteral("Comments and suggestions welcomed"), QString(),
                    QStringLiteral("With special thanks and inspiration from"),
                    QStringLiteral("the chaos game of iterated function systems and "),
                    QStringLiteral("the deterministic algorithm of their attractors")}
            .join(crlf));
    Label1->setText(QStringList{QStringLiteral("This software uses the FreeImage open source image library. "),
                                QStringLiteral("See https://freeimage.sourceforge.io for details."),
                                QStringLiteral("FreeImage is used under the FreeImage Public License, version 1.0."),
                                QString(), QStringLiteral("Animated GIF movies are played with the Qt toolkit's QMovie.")}
                        .join(crlf));
    engine::GameRandom random;
    random.seedFromClock();
    // For a random value from 0 up to but not including 1, the cast cuts the product down to 0 to
    // 6 and adding 1 gives 1 to 7; 0.5 gives 3.5, then 3, then example 4.
    showExampleNumber(static_cast<int>(random.nextSingle() * about::ExampleCount) + 1);
}

QString frmAbout::ShowExample(int k) const { return about::exampleName(k); }

// The number is not checked here, so callers must keep it within 1 to 7.
void frmAbout::showExampleNumber(int k) {
    m_example = k;
    Picture1->setPixelSize(PictureSide, PictureSide);
    Picture1->PaintPicture(about::drawExample(k, PictureSide), 0, 0);
    lblName->setText(ShowExample(k));
}

// The remainder wraps the last example to the first: 3 % 7 + 1 is 4, and 7 % 7 + 1 is 1.
void frmAbout::Picture1_Click() { showExampleNumber(m_example % about::ExampleCount + 1); }

void frmAbout::lblName_Click() { showExampleNumber(m_example % about::ExampleCount + 1); }

void frmAbout::cmdOk_Click() { hide(); }

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // The release counts as the click, whichever mouse button it was. Returning true keeps the
    // event from the label; everything else goes on to the dialog's own handling.
    if (watched == lblName && event->type() == QEvent::MouseButtonRelease) {
        lblName_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

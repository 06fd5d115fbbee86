// The shipped help pages: every local link leads to a page (and a named place) that exists, the
// contents page reaches every topic, and Help > Help shows the contents page.
#include "shell/HelpWindow.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

// Every page check hangs on this name: the first test requires it among the shipped pages, the
// second reads its links, and the window test expects it as the current topic.
const QString IndexPage = QStringLiteral("overview.htm");

QDir helpFolder() {
    return QDir(resourcePath(QStringLiteral("help")));
}

QStringList helpPages() {
    // Only files directly in the folder are listed, not those in subfolders, so a bare file name
    // identifies a page.
    return helpFolder().entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                                  QDir::Name);
}

QString readPage(const QString& name) {
    QFile file(helpFolder().filePath(name));
    // An unreadable file and an empty one both come back as an empty string; the link test treats
    // that as a failure.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList hrefsOf(const QString& html) {
    QStringList links;
    // The backslash before the last quote keeps a parenthesis and a quote from meeting, which
    // would end the raw string early; the expression still matches a plain quote there. Only
    // double-quoted values are found.
    static const QRegularExpression href(QStringLiteral(R"(href\s*=\s*"([^"]*)\")"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

QSet<QString> anchorsOf(const QString& html) {
    QSet<QString> names;
    // Both ways of naming a place count, on whatever element they stand. The word boundary passes
    // over longer attribute names that merely end in these letters, such as classid.
    static const QRegularExpression anchor(QStringLiteral(R"(\b(?:id|name)\s*=\s*"([^"]*)\")"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (auto it = anchor.globalMatch(html); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

bool isExternal(const QString& link) {
    return link.contains(QLatin1Char(':')); // http:, https:, mailto:
}

// The page part of a local link, empty for a place on the same page.
QString pageOf(const QString& link) {
    // For "a.htm#top" this gives "a.htm"; for "#top" it gives an empty string, which callers must
    // handle.
    return link.section(QLatin1Char('#'), 0, 0);
}

} // namespace

TEST(HelpPages, EveryLocalLinkAndPlaceExists) {
    const QStringList pages = helpPages();
    ASSERT_TRUE(pages.contains(IndexPage));
    for (const QString& page : pages) {
        const QString html = readPage(page);
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        for (const QString& link : hrefsOf(html)) {
            if (isExternal(link)) continue;
            // A link such as "#top" has no page part, so its place is looked up in the page that
            // holds it.
            const QString target = pageOf(link).isEmpty() ? page : pageOf(link);
            // The pages lie in one flat folder, so a local link is a bare file name.
            EXPECT_FALSE(target.contains(QLatin1Char('/')))
                << page.toStdString() << ": " << link.toStdString();
            EXPECT_TRUE(pages.contains(target))
                << page.toStdString() << " links the missing page " << link.toStdString();
            // A missing page has been reported just above; looking for a place in it would only
            // add a second failure. The place is everything after the first "#".
            if (link.contains(QLatin1Char('#')) && pages.contains(target)) {
                EXPECT_TRUE(anchorsOf(readPage(target)).contains(link.section(QLatin1Char('#'), 1)))
                    << page.toStdString() << " links the missing place " << link.toStdString();
            }
        }
    }
}

TEST(HelpPages, TheContentsPageLinksEveryTopic) {
    QSet<QString> linked;
    // Only direct links count: a topic reached through another topic still fails. The place is cut
    // off, so a link into the middle of a page counts for that page.
    for (const QString& link : hrefsOf(readPage(IndexPage)))
        if (!isExternal(link)) linked.insert(pageOf(link));
    QStringList topics = helpPages();
    topics.removeAll(IndexPage);
    for (const QString& topic : topics)
        EXPECT_TRUE(linked.contains(topic)) << topic.toStdString();
}

namespace {
// A cursor inside the first link of the shown page that leads to the page named.
QTextCursor linkCursor(QTextBrowser& browser, const QString& target) {
    // The document is walked block by block and fragment by fragment, since a link's address is
    // part of its text's character format. The address must equal the target whole, so one with a
    // "#" place is passed over. With no match the cursor returned is null.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != target) continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(fragment.position() + 1);
            return cursor;
        }
    return {};
}

class HelpContentsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The program reads its help from the folder beside it.
        QDir(folder.path()).mkdir(QStringLiteral("help"));
        // Only the pages themselves are copied, and the folder must exist first because
        // QFile::copy does not create it.
        for (const QString& page : helpPages())
            QFile::copy(helpFolder().filePath(page),
                        QDir(folder.path()).filePath(QStringLiteral("help/") + page));
    }
};
} // namespace

TEST_F(HelpContentsTest, HelpHelpShowsTheContentsAndItsLinksOpenTheTopics) {
    main().mnuHelp->trigger();
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_TRUE(main().hasForm<HelpWindow>());
    HelpWindow& help = main().form<HelpWindow>();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.currentTopic(), IndexPage);
    QTextBrowser* browser = help.browser();
    EXPECT_EQ(browser->documentTitle(), "Quillory Help");

    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // With the variable unset this step is skipped. Set, it names the folder that receives a
    // picture of the contents, taken at a fixed size once the resize has been processed.
    if (!shots.isEmpty()) {
        help.resize(760, 900);
        QApplication::processEvents();
        help.grab().save(shots + "/help-contents.png");
    }

    // A click on a link of the contents shows that topic, and Back the contents again.
    QTextCursor link = linkCursor(*browser, QStringLiteral("designwindow.html"));
    ASSERT_FALSE(link.isNull());
    // The link may lie below the visible part. Moving the browser's cursor there and scrolling to
    // it must come before the rectangle is asked for, as that is in viewport coordinates and a
    // click outside the viewport would miss.
    browser->setTextCursor(link);
    browser->ensureCursorVisible();
    QApplication::processEvents();
    const QRect where = browser->cursorRect(link);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      where.center() + QPoint(where.height() / 2, 0));
    EXPECT_EQ(help.currentTopic(), "designwindow.html");
    EXPECT_EQ(browser->documentTitle(), "The design window");
    browser->backward();
    EXPECT_EQ(help.currentTopic(), IndexPage);
}

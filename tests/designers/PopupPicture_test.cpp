// The pop-up menu of a designer's picture copies and saves the picture it was opened on, each
// window remembering its own: a press in another window changes nothing for the first.
#include "colouring/frmColorStealing.h"
#include "designers/DesignerFixture.h"
#include "designers/line_tree/frmKoch.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/PressedPicture.h"
#include "platform/System.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMenu>

namespace {

class PopupPictureTest : public DesignerFixture {
  protected:
    // The press records the picture and opens the menu, which is hidden again as only its actions
    // are wanted. A failed ASSERT leaves just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void openPopup(platform::PictureBox* picture) {
        QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(picture->width() / 2, picture->height() / 2));
        ASSERT_TRUE(main().mnuPopup->isVisible());
        main().mnuPopup->hide();
    }

    void activate(platform::Form& form) {
        main().mdiArea->setActiveSubWindow(form.frame());
        ASSERT_TRUE(QTest::qWaitFor(
            [&form, this] { return main().mdiArea->activeSubWindow() == form.frame(); }, 3000));
    }

    // The clipboard is emptied first, so a copy that does nothing gives a null image and not the
    // picture copied before.
    QImage copied() {
        platform::clipboardClear();
        main().mnuPopupCopy->trigger();
        return platform::clipboardHasPicture() ? platform::clipboardPicture() : QImage();
    }

    QImage saved(const QString& name) {
        const QString file = QDir(folder.path()).filePath(name);
        // The answer for the file dialog must be in place before the trigger, which asks for the
        // name.
        answers.answerFile(file, 2);
        main().mnuPopupSave->trigger();
        return platform::loadPicture(file).image.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PopupPictureTest, CopyAndSaveTakeThePictureTheActiveWindowsPopUpWasOpenedOn) {
    openExample(4);
    frmKoch& koch = frmKoch::get();
    // One plain colour for each window shows at once whose picture was taken.
    koch.picCanvas->Image().fill(Qt::red);
    ASSERT_NO_FATAL_FAILURE(openPopup(koch.picCanvas));

    main().mnuCodeColorStealingOptions_Click();
    frmColorStealing& stealing = frmColorStealing::get();
    QApplication::processEvents();
    stealing.picImage->Image().fill(Qt::blue);
    ASSERT_NO_FATAL_FAILURE(openPopup(stealing.picImage));

    ASSERT_NO_FATAL_FAILURE(activate(koch));
    // QImage equality also compares the format, so the picture is brought to the RGB32 that
    // saved() returns.
    const QImage red = koch.picCanvas->Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied(), red);
    EXPECT_EQ(saved(QStringLiteral("koch.png")), red);

    ASSERT_NO_FATAL_FAILURE(activate(stealing));
    const QImage blue = stealing.picImage->Image().convertToFormat(QImage::Format_RGB32);
    // Both windows are checked after both presses, so one shared record of the last picture would
    // fail for Koch.
    EXPECT_EQ(copied(), blue);
    EXPECT_EQ(saved(QStringLiteral("stealing.png")), blue);

    // The picture pressed is hidden now: its pop-up acts on it no more.
    QTest::mouseClick(stealing.chkTrace, Qt::LeftButton);
    ASSERT_TRUE(stealing.picImage->isHidden());
    EXPECT_EQ(platform::pressedPicture(&stealing), nullptr);
}

} // namespace

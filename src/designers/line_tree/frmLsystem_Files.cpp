// The line fractal designer's point files: saving the generator and reading one back, with the
// view widened to show it.
#include "designers/line_tree/frmLsystem.h"

#include "common/Module3.h"
#include "designers/line_tree/LinePointFile.h"
#include "document/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

using namespace platform;

namespace {

// The value must match the constant of the same name in the canvas code, since both label the same
// view.
constexpr float ViewMargin = 0.02f;

QString startFolder(const QString& remembered) {
    return remembered.isEmpty() ? MDIForm1::instance().ProgramFolder : remembered;
}

} // namespace

void frmLsystem::SavePoints() {
    QString title = QStringLiteral("Save Points");
    QString fileName;
    int filterIndex = 1;
    if (!Module3::ShowSave(QStringLiteral("Line Fractal Points (*.txt)|*.txt"), startFolder(m_saveFolder),
                           title, fileName, filterIndex, this, QString()))
        return;
    // The folder is remembered before the write, so the next dialog starts there even if saving
    // fails.
    m_saveFolder = QFileInfo(fileName).absolutePath();
    const listfile::WriteResult written = listfile::saveText(
        fileName, linepoints::text(points(), SegmentCount, chkOrient->isChecked(), txtOrient->text()));
    if (!written.ok())
        MsgBox(QStringLiteral("Error saving file:\r\n") + written.description, vbExclamation,
               QStringLiteral("Error"));
}

void frmLsystem::OpenPoints() {
    QString title = QStringLiteral("Open Point File");
    QString fileName;
    if (!Module3::ShowOpen(QStringLiteral("Linear Fractal Point Files (*.txt)|*.txt"),
                           startFolder(m_openFolder), title, fileName, this))
        return;
    m_openFolder = QFileInfo(fileName).absolutePath();
    QFile file(fileName);
    linepoints::Contents read;
    if (file.open(QIODevice::ReadOnly))
        read = linepoints::read(file);
    else
        read.fault = linepoints::Fault::Unreadable;
    file.close();
    // The file was read into a local record, so a fault leaves the generator and the view as they
    // were.
    if (read.fault != linepoints::Fault::None) {
        MsgBox(linepoints::faultText(read.fault), linepoints::faultStyle(read.fault),
               QStringLiteral("File Error"));
        return;
    }

    // A generator has one more point than segments: five points make n = 4.
    const int n = static_cast<int>(read.points.size()) - 1;
    for (std::size_t i = 0; i < read.points.size(); ++i)
        points()[i] = read.points[i];
    SegmentCount = static_cast<std::int16_t>(n);
    ComboUpdating = true;
    showSegmentCount();
    // showSegmentCount has just cleared the flag, and it must stay set while the letters, the view
    // and the boxes are brought into line.
    ComboUpdating = true;
    txtOrient->setMaxLength(n);
    txtOrient->setText(read.letters.left(n));

    const linepoints::View view = linepoints::viewFor(read);
    ViewXMin = view.left;
    ViewXMax = view.right;
    ViewYMax = view.top;
    ViewYMin = view.bottom;
    setViewScale();
    showScaleLabels(ViewXMin + ViewMargin, ViewXMax - ViewMargin, ViewYMin + ViewMargin,
                    ViewYMax - ViewMargin);
    setPointRadius();

    // The direction is reset before setPreviewScale, which depends on it, and before the
    // Horizontal button is checked at the end. optDirection_Click then finds nothing to change and
    // does not turn the points just read.
    Vertical = 0;
    if (chkGrid->isChecked()) DrawGrid();
    SelectedPoint = -1;
    const QString letters = txtOrient->text();
    // Orientation is switched on if at least one of these letters occurs; a text of F alone leaves
    // it off.
    chkOrient->setChecked(letters.contains(u'G') || letters.contains(u'A') || letters.contains(u'B'));
    DrawGenerator();
    setPreviewScale();
    redrawPreview();
    ComboUpdating = false;
    optDirection[0]->setChecked(true);
}

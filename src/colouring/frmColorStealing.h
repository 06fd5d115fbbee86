#pragma once

#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;

// "Color Stealing Options": the picture whose colours random drawing steals, the list of IFS that
// may serve as colouring IFS, and the trace display of the colouring point.
class frmColorStealing : public platform::Form {
    Q_OBJECT
  public:
    static constexpr int SidebarWidth = 2130; // twips

    frmColorStealing();
    static frmColorStealing& get();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr; // "Coloring IFS"
    QListWidget* listColoringIFS = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QCheckBox* chkMethod = nullptr; // "Equal Scale"
    QCheckBox* chkTrace = nullptr;  // "Show Points"
    platform::PictureBox* picTraceColor = nullptr;
    QWidget* picMenu = nullptr; // tool strip
    QToolButton *cmdHide = nullptr, *cmdShow = nullptr, *cmdFile = nullptr, *cmdSave = nullptr,
                *cmdHelp = nullptr;
    QWidget* picTest = nullptr; // picture area
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    platform::PictureBox* picHidden = nullptr; // the picture at its own size, never shown
    platform::PictureBox* picImage = nullptr;
    platform::PictureBox* picTrace = nullptr;

    // ---- public variables ----
    bool FormLoaded = false;
    float CSTraceX = 0, CSTraceY = 0;
    std::int16_t ColoringListIndex = 0;

    // ---- public procedures ----
    void ConfigureComboList();
    void setCSscale();
    void SetColorStealingWindows();
    // Loads "default." + extension from the program's folder into picHidden; false on any error.
    bool loadDefaultPicture(const QString& extension);
    // The fractal window's trace step with map k: the colouring point moves with map k of the
    // colouring IFS and gives the colour under it (-1 outside the picture), marked with a dot of
    // dotSize pixels while "Show Points" is checked. False when the colouring IFS has no map k.
    bool TraceStep(int k, int dotSize, platform::ColorLong& colour);
    // The colour of the picture at a point of the colouring box (the nearest edge pixel outside it).
    platform::ColorLong colourAt(float x, float y) const;

    // ---- handlers ----
    void listColoringIFS_Click();
    void cmdRefresh_Click();
    void chkMethod_Click();
    void chkTrace_Click();
    void cmdHide_Click();
    void cmdShow_Click();
    void cmdFile_Click();
    void cmdSave_Click();
    void cmdHelp_Click();
    void picTraceColor_Click();
    void picImage_MouseUp(int button, int shift, double x, double y);
    void picTrace_MouseUp(int button, int shift, double x, double y);
    void Form_Activate() override;
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Load();
    void MakeUnitSquareIFS();
    void scalePictures();
    void clearTraceMarks();
    std::vector<std::int16_t> m_listIfsIndex;
    int m_rowAtPress = -1; // the list's chosen row when a mouse button last went down on it
    bool m_sidebarMoving = false;
    bool m_loading = false;
    QString m_imageLoadFolder, m_imageSaveFolder;
    std::mt19937 m_random;
};

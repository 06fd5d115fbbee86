#pragma once

#include "design_ops/PolygonRecord.h"
#include "document/IfsRecord.h"
#include "engine/GameRandom.h"
#include "output/MovieFrames.h"
#include "output/MovieRender.h"
#include "output/OutputState.h"
#include "platform/Color.h"
#include "platform/PictureBox.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QToolButton;

namespace platform {
class GifMovie;
}

// "Fractal Movie Creator": a window of its own, with its own menus, that makes a movie whose
// frames go step by step from an initial IFS to a final IFS of the fractals list (or turn one map
// of a single IFS through a full circle), draws each frame by the chaos game and as a design,
// plays it and saves frames, the frame's IFS and animated GIFs. Created once; closing hides it.
class frmCombinations : public QMainWindow {
    Q_OBJECT
  public:
    // Drawing widths of the three fixed canvas sizes, twips.
    static constexpr std::array<int, 3> CanvasSizes{3000, 4500, 6000};
    // Side of the design view, twips.
    static constexpr int DesignViewSize = 4560;

    explicit frmCombinations(QWidget* parent = nullptr);
    static frmCombinations& get();

    // ---- controls ----
    platform::PictureBox* picCanvas = nullptr;
    platform::PictureBox* picBuffer = nullptr; // hidden
    platform::PictureBox* picMovie = nullptr;  // hidden
    platform::PictureBox* picdesign = nullptr;
    platform::PictureBox* picFractalActive = nullptr;
    platform::PictureBox* picDesignActive = nullptr;
    platform::PictureBox* picGreenBox = nullptr;
    QLabel* lblgreenbox = nullptr;
    QGroupBox* Frame1 = nullptr; // "Movie Parameters"
    QLabel* Label2 = nullptr;
    QLineEdit* txtIterations = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtSteps = nullptr;
    QLabel* lblRotate = nullptr;
    QComboBox* cmbRotate = nullptr;
    platform::PictureBox* picRotate = nullptr;
    QGroupBox* frmStart = nullptr; // "Initial IFS"
    QListWidget* List1 = nullptr;
    QGroupBox* frmEnd = nullptr; // "Final IFS"
    QListWidget* List2 = nullptr;
    std::array<QToolButton*, 5> cmdplay{}; // 1 .. 4
    QToolButton* cmdStop = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtFrame = nullptr;
    QLabel* lblMsg = nullptr;
    QProgressBar* pgrMakeMovie = nullptr;

    // ---- menus ----
    QMenu* mnuFile = nullptr;
    QAction* mnuFileSaveFrame = nullptr;
    QAction* mnuFileSaveAll = nullptr;
    QAction* mnuFileSaveAnimated = nullptr;
    QAction* mnuFileOpenAnimated = nullptr; // hidden and disabled, never shown
    QAction* mnuFileSaveIFS = nullptr;
    QAction* mnuFileQuit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditRefresh = nullptr;
    QAction* mnuEditClear = nullptr;
    QMenu* mnuView = nullptr;
    std::array<QAction*, 4> mnuSizeDim{};
    QMenu* mnuZoom = nullptr;
    std::array<QAction*, 2> mnuViewZoom{};
    QMenu* mnuShift = nullptr;
    std::array<QAction*, 4> mnuShiftDir{};
    QAction* mnuViewRestore = nullptr;
    QMenu* mnuMovie = nullptr;
    std::array<QAction*, 6> mnuMovieAction{}; // 3 is the separator
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptionsTitle1 = nullptr;
    std::array<QAction*, 2> mnuOptionsMethod{};
    QAction* mnuOptionsAngles = nullptr;
    QAction* mnuOptionsTitle2 = nullptr;
    std::array<QAction*, 2> mnuOptionsRotDir{};
    QAction* mnuOptionsCycle = nullptr;
    QAction* mnuOptionsAxes = nullptr;
    QAction* mnuOptionsShowDesigns = nullptr;
    QMenu* mnuColors = nullptr;
    QAction* mnuOptionsBackColor = nullptr;
    QAction* mnuOptionsAxesColor = nullptr;
    QMenu* mnuWindow = nullptr;
    std::array<QAction*, 3> mnuWindows{};
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHowTo = nullptr;

    // ---- state of the window ----
    float CanvasBorder = 0; // twips: canvas width minus its drawing width
    IfsRecord InitialIfs, FinalIfs, FrameIfs;
    movie::ScaleRotationTable InitialSR{}, FinalSR{};
    bool StopFlag = true;
    std::int16_t CurrentFrame = 0;
    bool FrameDrawn = false;
    bool ListChanged = false;
    bool GifPass = false;
    std::int16_t CycleCounting = 0;
    std::int16_t RotateMapIndex = 0;
    bool DesignActive = false;
    bool SelectOnFocus = true;
    float StepsOnFocus = 0;
    platform::ColorLong AxesColor = platform::vbBlack;
    movie::WorldBox CanvasWindow, FittedCanvasWindow;
    movie::WorldBox DesignViewWindow, FittedDesignViewWindow;
    QString GifFileName, DesignGifFileName, GifTitle;
    // The images of the initial polygon under the maps of the design last drawn.
    std::array<PolygonRecord, IfsRecord::Rows> MapPolygons{};

    // ---- public procedures ----
    void Draw();
    void InitialSetup();
    // action 1 play forward, 2 play backward, 3 one frame forward, 4 one frame back, 5 redraw the
    // frame shown; save runs the recording pass.
    void MakeMovie(int Action, bool Save);
    // Asks for the animated GIF's file and records the movie into it (the options dialog's Go).
    void CreateAnimatedGif();

    // ---- events and handlers ----
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(bool& cancel);
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_KeyUp(int& KeyCode, int Shift);
    void FillIfsLists();
    void List1_Click();
    void List2_Click();
    void cmbRotate_Click();
    void cmdplay_Click(int Index);
    void cmdStop_Click();
    void picCanvas_GotFocus();
    // The canvas becomes the view that the view commands act on.
    void canvasIsTheView();
    void picdesign_GotFocus();
    void txtSteps_GotFocus();
    void txtSteps_LostFocus();
    void mnuFileSaveFrame_Click();
    void mnuFileSaveAll_Click();
    void mnuFileSaveAnimated_Click();
    void mnuFileSaveIFS_Click();
    void mnuFileQuit_Click();
    void mnuEditCopy_Click();
    void mnuEditRefresh_Click();
    void mnuEditClear_Click();
    void mnuSizeDim_Click(int Index);
    void mnuViewZoom_Click(int Index);
    void mnuShiftDir_Click(int Index);
    void mnuViewRestore_Click();
    void mnuMovieAction_Click(int Index);
    void mnuOptionsMethod_Click(int Index);
    void mnuOptionsAngles_Click();
    void mnuOptionsRotDir_Click(int Index);
    void mnuOptionsCycle_Click();
    void mnuOptionsAxes_Click();
    void mnuOptionsShowDesigns_Click();
    void mnuOptionsBackColor_Click();
    void mnuOptionsAxesColor_Click();
    void mnuWindows_Click(int Index);
    void mnuHelpHowTo_Click();

    // Both lists have a selected entry.
    bool bothSelected() const;
    // The canvas's drawing width in pixels.
    int canvasPixels() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void installKeyPreview();
    void layOut();
    // The window is hidden: the main window's item for it goes, the active child's item is checked.
    void hideWindow();
    // The list entries no longer match the fractals list (entries added, removed or renamed).
    bool listsStale() const;
    void listClick(bool first);
    // A new choice in the list would draw a frame for a number of transitions that cannot make
    // the movie (said before this returns true).
    bool choiceRefused(const QListWidget* list);

    // Saving.
    // Reports a missing choice in either list; true when both lists have one.
    bool listCheck();
    // The number of transitions; none, after saying why, when it cannot make a movie.
    std::optional<int> typedSteps();
    // The save dialog with what it remembers; false when cancelled.
    bool askFile(SaveDialogRecord& record, const QString& filter, const QString& title,
                 const QString& defaultName, QString& fileName, QString& fileTitle,
                 std::function<QStringList(const QString& chosen)> writes = {});
    // Controls that would start or disturb a recording are off while one runs.
    void setRecordingControls(bool enabled);
    void endRecording();
    void saveFrameFile(int c, int width);
    // The steps every MakeMovie call ends with.
    void endMakeMovie();
    // Opens the movies of a GIF pass, or makes sure the first frame file can be written; false,
    // after the command's message, when a file cannot be written.
    bool openRecording(bool gif, bool designMovie, int firstFrame, int width,
                       std::unique_ptr<platform::GifMovie>& canvasMovie,
                       std::unique_ptr<platform::GifMovie>& designMoviePages);
    QString unknownFrameType() const;
    // A message of the command, with the file and the system's reason on a second line.
    static void errorWithReason(const QString& text, const QString& reason);
    void scaleMovie();

    // Frames and views.
    void ConvertToScaleRotation();
    void FrameToCurrentIfs();
    movie::FrameSource frameSource() const;
    void SetCanvasScale();
    void SetDesignScale();
    void DrawFrameDesigns(const IfsRecord& record);
    void ResetMovie();
    // A command about to draw the frame shown again asks first for the number of transitions;
    // true, after saying why, when it is refused and the command must change nothing.
    bool redrawRefused();
    // False when the number of transitions refused the canvas's redraw and nothing moved.
    bool ZoomCanvas(int percent);
    bool ShiftCanvas(int keyCode);
    void redrawView();
    void setViewMenus(bool enabled);
    void scaleCanvas();
    void drawCanvasAxes();
    void drawDesignAxes();
    void setCanvasWidth(int twips);

    engine::GameRandom m_random;
    SaveDialogRecord m_frameDialog, m_allDialog, m_gifDialog;
    // A recording pass is running.
    bool m_recording = false;
    // Why the last recording pass ended in an error (empty when it did not).
    QString m_passError;
    // Why the viewer could not show the movie the last pass wrote (empty when it could).
    QString m_viewerRefusal;
    // The chosen row of the list clicked, before the click.
    int m_rowAtPress = -1;
    // The list pressed on another entry was refused: its release is not a click either.
    QObject* m_pressRefused = nullptr;
    // The rows of List1 and List2 whose choice was taken last: a refused choice goes back to them.
    std::array<int, 2> m_takenRows{-1, -1};
};

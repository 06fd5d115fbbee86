#pragma once

#include "platform/Form.h"

#include <QString>

#include <cstdint>

class QAction;
class QFrame;
class QToolBar;

namespace platform {
class AniGif;
class PictureBox;
} // namespace platform

// "Fractal Movie Viewer": plays an animated GIF with a VCR toolbar, keys, a speed setting, a loop
// switch and a status line.
class frmWeb : public platform::Form {
    Q_OBJECT
  public:
    frmWeb();
    static frmWeb& get();

    // ---- controls ----
    QFrame* Picture2 = nullptr; // the movie area
    platform::AniGif* ucAniGIF = nullptr;
    QToolBar* TlbrVCR = nullptr;
    platform::PictureBox *picLoop = nullptr, *picFrame = nullptr, *picSize = nullptr, *picRate = nullptr;

    // ---- state ----
    bool CtrlFlag = false;
    // Set while continuous looping is off (the loop button then shows its mixed state).
    bool LoopMixedState = true;

    // Loads a movie and resets the viewer to it: first frame, 100 ms a frame, looping off. On
    // failure, false and LoadError() tells why: a file refused before its frames are decoded
    // leaves the viewer as it was; one whose frames turn out damaged leaves it with no movie,
    // its caption plain and its frame and size boxes empty.
    bool ShowNewMovie(const QString& fileName);
    QString LoadError() const;
    // What every command that opens a movie does: the movie is loaded, the viewer's Window-menu
    // item shown, the caption "Fractal Movie Viewer [name]" set, the viewer shown and restored
    // when minimised, and the viewer reset to the movie. False when the file cannot be played,
    // the viewer then left as ShowNewMovie leaves it.
    bool OpenMovie(const QString& fileName);

    // The toolbar button with this key.
    QAction* button(const QString& key) const;
    // Tool tips from the buttons' Tags, or none.
    void applyToolTips(bool on);
    // The outer height, in pixels, that the movie shown gives the viewer (0 before any movie): the
    // viewer is never made taller than that by its smallest size.
    int movieWindowHeight() const { return m_movieWindowHeight; }

    // ---- handlers ----
    void Form_Activate() override;
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    void TlbrVCR_ButtonClick(QAction* button);
    void ucAniGIF_FrameChanged(int frame);

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Load();
    bool loadMovie(const QString& fileName);
    void showNoMovie();
    void resetForNewMovie();
    void placeMovie();
    void showRate();
    void changeDelay(int change);
    bool m_loaded = false;
    int m_movieWindowHeight = 0;
};

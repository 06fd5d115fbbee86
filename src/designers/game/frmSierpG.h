#pragma once

#include "designers/game/SierpinskiBoard.h"
#include "engine/GameRandom.h"
#include "platform/Form.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class PictureBox;
}

// "Sierpinski Triangle Game": land the dot on the red piece of the board in exactly the goal
// number of corner presses. Opened by File > New; touches no document state.
class frmSierpG : public platform::Form {
    Q_OBJECT
  public:
    frmSierpG();
    static frmSierpG& get();

    // File > New > Sierpinski Triangle Game: loads the window when needed and shows it; the
    // first game starts when it is first laid out.
    void showGame();

    // ---- controls ----
    QMenuBar* menuBar = nullptr;
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuGame = nullptr, *mnuRotation = nullptr,
          *mnuHelp = nullptr;
    QAction* mnuFileQuit = nullptr;
    QAction *mnuEditUndo = nullptr, *mnuEditCopy = nullptr, *mnuEditPaste = nullptr;
    std::array<QAction*, 2> mnuEditDotSize{};
    std::array<QAction*, 2> mnuGameAction{};
    std::array<QAction*, 5> mnuGameLevel{};
    std::array<QAction*, 3> mnuRotations{};
    QAction* mnuHelpHowTo = nullptr;

    platform::PictureBox* picCanvas = nullptr;
    std::array<QPushButton*, 4> cmdCorner{}; // 1 .. 3
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QLabel *lbllevel = nullptr, *lblRotation = nullptr, *lblMoves = nullptr, *lblGoal = nullptr;
    QPlainTextEdit *TxtMoves = nullptr, *TxtDone = nullptr;
    // 0 .. 2 hidden: the pictures of the rule sets; 3 shows the current one.
    std::array<platform::PictureBox*, 4> picfractal{};

    // ---- state ----
    // The game's random numbers; seeded from the clock at load (tests seed it themselves).
    engine::GameRandom random;
    sgame::Game game{random};
    bool GameStarted = false;

    // The level index of the first checked level item (0 when none is).
    int level() const;
    sgame::RuleSet ruleSet() const;
    int DotSize() const { return game.dotSize; }

    // ---- handlers ----
    void Form_Resize();
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift);
    void cmdCorner_Click(int Index);
    void mnuGameAction_Click(int Index);
    void mnuGameLevel_Click(int Index);
    void mnuRotations_Click(int Index);
    void mnuEditDotSize_Click(int Index);
    void mnuEditUndo_Click();
    void mnuEditCopy_Click();
    void mnuFileQuit_Click();
    void mnuHelpHowTo_Click();
    void Setup3(int level, bool newTarget);

  protected:
    void Form_Hidden() override;
    void Form_Attached() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void buildMenus();
    void buildControls();
    void NewGame(int level, bool newTarget);
    void Setup0(int level, bool newTarget);
    void Setup1(int level, bool newTarget);
    void setUp(sgame::RuleSet rules, int level, bool newTarget);
    void ReplayMoves(const QString& moves);
    // Sets the same game up again and replays its moves (dot size, resize, undo).
    void replaySameGame(const QString& moves);
    void changeDotSize(int step);
    void showGameState();
    void setDoneLook(bool won);
    // The menu commands the window's keys reach; true when the key was one.
    bool menuKey(int keyCode, int shift);
    bool isGameKey(int keyCode, int shift) const;
    void unload();

    bool m_loaded = false;
    bool m_wonLook = false;
};

#pragma once

#include "designers/DesignerWindow.h"
#include "designers/lattice/ModifiedSierpinski.h"
#include "engine/GameRandom.h"
#include "platform/Color.h"
#include "platform/TextBoxes.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
class PictureBox;
struct KeyHandlers;
}

// "Sierpinski Triangles": three-map IFS whose attractors are modified Sierpinski triangles. The
// triangle ABC (B and C fixed, A by its angles, by dragging or by coordinates), a point on each
// side placed by a factor, and a method that says onto which corner each map sends the
// triangle. The window also draws a randomly twisted triangle into the fractal window.
class frmModSier : public DesignerWindow {
    Q_OBJECT
  public:
    frmModSier();
    static frmModSier& get();

    // ---- controls ----
    QGroupBox* fraTriangle = nullptr;
    std::array<platform::GuardedTextBox*, 3> txtAngle{}; // angles A, B, C
    QPushButton *cmdTriangle = nullptr, *cmdTriDefault = nullptr;
    QCheckBox* chkOpenTwist = nullptr;
    QGroupBox* fraParameters = nullptr;
    std::array<platform::GuardedTextBox*, 4> txtPara{}; // 1 .. 3: factors a, b, c
    QPushButton *cmdDefault = nullptr, *cmdPedal = nullptr, *cmdRandom = nullptr;
    QCheckBox* chkOrient = nullptr;
    QLabel* lblMouse = nullptr;
    QGroupBox* fraMethod = nullptr;
    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr;
    platform::PictureBox* picMethod = nullptr;
    platform::PictureBox* picCanvas = nullptr;
    platform::PictureBox* picBuffer = nullptr; // hidden: the picture is drawn here, then shown at once
    platform::PictureBox *picA = nullptr, *picB = nullptr, *picC = nullptr;
    platform::PictureBox *picsma = nullptr, *picsmb = nullptr, *picsmc = nullptr;
    QGroupBox* fraTwist = nullptr;
    platform::PictureBox* Picture3 = nullptr; // the twist frame's inside, which takes the focus
    QSlider* sliTwist = nullptr;
    QComboBox* CmbIterations = nullptr;
    QCheckBox* chkFilled = nullptr;
    std::array<QRadioButton*, 2> optColor{};
    platform::PictureBox* picColor = nullptr;
    QPushButton* cmdDraw = nullptr;
    QPushButton *cmdCreate = nullptr, *cmdCancel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;

    // ---- window state ----
    float PointAX = 0, PointAY = 0, PointBX = 0, PointBY = 0, PointCX = 0, PointCY = 0;
    float FactorA = 0, FactorB = 0, FactorC = 0;
    std::array<platform::ColorLong, 3> SideColors{};
    float LabelWidth = 0, LabelHeight = 0;
    bool FactorsChanged = false, MethodChanged = false, TriangleChanged = false;
    bool Dragging = false;
    std::int16_t DragPoint = 0; // 1 point a, 2 point b, 3 point c, 4 vertex A
    std::array<platform::ColorLong, 4> TwistColors{}; // 1 .. 3

    static constexpr platform::ColorLong VertexColor = platform::RGB(140, 66, 252);
    // Outer heights in twips: without and with the twisted-triangle frame.
    static constexpr int ShortHeight = 7545;
    static constexpr int TallHeight = 9195;

    // The chosen method, 1 to 3.
    int method() const;

    // ---- handlers ----
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_KeyPress(int& KeyAscii);
    void cmdTriangle_Click();
    void cmdTriDefault_Click();
    void cmdDefault_Click();
    void cmdPedal_Click();
    void cmdRandom_Click();
    void opt_Click(int method);
    void cmdCreate_Click() { Create(); }
    void cmdHelp_Click();
    void chkOpenTwist_Click();
    void txtPara_Change(int Index);
    void picCanvas_MouseDown(int Button, int Shift, float X, float Y);
    void picCanvas_MouseMove(int Button, int Shift, float X, float Y);
    void picCanvas_MouseUp(int Button, int Shift, float X, float Y);
    void chkFilled_Click();
    void optColor_Click(int Index);
    void picColor_Click();
    void CmbIterations_Click();
    void sliTwist_KeyDown(int& KeyCode, int Shift);
    void cmdDraw_Click();

  protected:
    bool BuildIfs() override;
    void beforeDesignScale() override;
    void afterCreate() override;
    void beforeHide(HideReason reason) override;
    void Form_Attached() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void buildTriangleControls();
    void buildTwistControls();
    void buildButtons();
    // Keys of a control pass the window first, but for those the control acts on itself.
    void previewKeys(QWidget* control, platform::KeyHandlers own);
    // The window's key handlers, as they hear a control's keys.
    class WindowKeys : public QObject {
      public:
        explicit WindowKeys(frmModSier* form) : QObject(form), m_form(form) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

      private:
        frmModSier* m_form;
    };
    WindowKeys* m_windowKeys = nullptr;
    void setOuterHeight(int twips);

    // Create
    void MakeIFS1();
    void MakeIFS2();
    void MakeIFS3();
    void makeIfs(int method);
    void SetTrianglePolygon();
    // A factor box that holds a number outside 0..1 refuses the command, with its message.
    bool factorsInRange();

    // The picture
    void DrawTriangle(float ax, float ay, float bx, float by, float cx, float cy);
    void drawWithCurrentFactors();
    void setView(const modsier::View& view);
    void measureLabels();
    void SetPointA();
    void pointAByCoordinates();
    void showMethod(int method);

    // The number boxes
    enum class Group { Angle, Factor };
    void box_GotFocus(Group group, int index);
    void box_LostFocus(Group group, int index);
    void box_KeyDown(Group group, int index, int& KeyCode);
    void box_KeyPress(Group group, int index, int& KeyAscii);
    QLineEdit* boxOf(Group group, int index) const;
    void showFactor(int index, float value);

    // The twisted drawing
    void DrawTwisted(int level, modsier::Point p1, modsier::Point p2, modsier::Point p3);
    void applyTwistKeys(const modsier::TwistKeys& keys);
    modsier::TwistKeys twistKeys() const;

    bool FactorEventsOn = false;
    std::array<float, 3> OldAngle{};
    std::array<QString, 4> OldFactorText{};
    bool SelectAngleOnFocus = false, SelectFactorOnFocus = false;
    float DragMouseX = 0, DragMouseY = 0, DragStartX = 0, DragStartY = 0;
    int m_outerHeight = ShortHeight;
    engine::GameRandom m_random;
};

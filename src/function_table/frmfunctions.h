#pragma once

#include "function_table/TableControls.h"
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QScrollBar;
class QWidget;

// The function table: the maps of the current IFS as rows of text boxes in one of four code
// forms, the number of maps, the map colours and the bounds of the fractal and design windows.
class frmfunctions : public platform::Form {
    Q_OBJECT
  public:
    static constexpr int Rows = 100;

    frmfunctions();
    ~frmfunctions() override;
    static frmfunctions& get();

    // ---- controls (twips geometry in `geo`) ----
    QWidget* picOuter = nullptr;
    QWidget* picCompact = nullptr;
    QScrollBar* hbarPic = nullptr;
    QScrollBar* vbarPic = nullptr;
    std::vector<platform::PictureBox*> picColor;
    std::vector<QLabel*> lblfunc;
    std::vector<ftable::TableBox*> txta, txtb, txtC, txtD, txtE, txtF, txtProb, txtFPx, txtFPy;
    std::vector<QLabel*> picVector;
    ftable::TableBox* txtMaps = nullptr;
    QLabel* Label7 = nullptr;
    QLabel *lblA = nullptr, *lblB = nullptr, *lblC = nullptr, *lblD = nullptr, *lblE = nullptr,
           *lblF = nullptr;
    QLabel *lblScaling = nullptr, *lblRotation = nullptr, *lblMatrix = nullptr, *lblTranslate = nullptr;
    QLabel *lblProbability = nullptr, *lblFP = nullptr, *lblFPx = nullptr, *lblFPy = nullptr;
    QLabel* lblChaosGameCode = nullptr;
    QLabel* lblProbSum = nullptr;
    std::unique_ptr<ftable::LineControl> lineTitle, lineBottom, lineRotation, LineTranslation, lineProb;
    QWidget* picWindow = nullptr;
    QLabel* Label8 = nullptr;
    std::array<ftable::TableBox*, 4> txtWin{};
    QLabel *lblXmin = nullptr, *lblXmax = nullptr, *lblYmin = nullptr, *lblYmax = nullptr;
    QWidget* picdesign = nullptr;
    QLabel* Label1 = nullptr;
    std::array<ftable::TableBox*, 4> txtDesign{};
    QLabel *lblDesignXmin = nullptr, *lblDesignXMax = nullptr, *lblDesignYmin = nullptr,
           *lblDesignYMax = nullptr;
    QLabel* lblComment = nullptr;
    QLineEdit* txtCheckformat = nullptr;
    ftable::TwipsGeometry geo;

    // The cell of a column (1 a .. 7 p, 8 fixed point x, 9 fixed point y) in a row.
    ftable::TableBox* cell(int column, int row) const;
    // Column number of a cell box and its row; 0 when the box is no cell.
    int columnOf(const ftable::TableBox* box, int* row = nullptr) const;

    // ---- public variables ----
    bool SelectOnFocus = false;
    std::int16_t OldMapCount = 0;

    // ---- public procedures ----
    void HandleTextBoxChange(ftable::TableBox* box, int column, int row);
    void convert(int column, int row);
    void CGMatrix(int i);
    void EvaluateCell(ftable::TableBox* box, int column, int row);
    void ColorArray();
    void DefaultColors();
    void SameColor(int k);
    void RecursionOff();
    void ArrangeControls();
    // Layouts of the table (the main window's ArrangeMatrixCompact, ArrangeMatrixLayout and
    // ArrangeScaleWindows run these).
    void arrangeMatrixCompact(int n);
    void arrangeMatrixLayout(int n);
    void arrangeScaleWindows();
    // Whether the bounds frames stand below the rows and the sum, where they can all be seen.
    bool scaleWindowsClearOfRows() const;
    // The line under the rows, ending with the title line, just above the probability sum.
    void placeBottomLine();

    // The number the Number of functions box shows, rounded, kept within the rows that exist.
    int shownMapCount() const;
    // lblProbSum from the probabilities of the current IFS.
    void showProbabilitySum();
    // Row i of the fixed point form from the current IFS: moves, scale, angle and fixed point;
    // not the probability.
    void showMoveRow(int i);

    // The box of the table that the user is typing into, if any, commits its value as leaving it
    // would, and keeps the focus: a command given meanwhile works on what the table shows. False
    // when the box refused the value, with its own message; the command then stops. With Wait, only
    // a cell is taken: a count or a bound being typed is left for its box to take when it is left.
    enum class TypedBounds { Commit, Wait };
    bool commitTypedValue(TypedBounds bounds = TypedBounds::Commit);
    // Whether the cell being typed into holds a value that its commit would count as an edit.
    bool typedEntryPending() const;

    // ---- events (public so that the program and tests can raise them as the runtime would) ----
    void Form_Activate() override;
    void Form_Resize();
    void picColor_MouseUp(int index, int button);
    void lblComment_MouseDown();
    void lblComment_MouseUp();
    void hbarPic_Change();
    void vbarPic_Change();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether `box` has the keys of the table: it is the table's focus control, or the control whose
    // keys rest elsewhere while the program lays the table out again.
    bool hasKeys(const QWidget* box) const {
        return box == focusWidget() || box == platform::restingControl();
    }
    void buildControls();
    void buildRow(int i);
    ftable::TableBox* newBox(QWidget* parent);
    QLabel* newLabel(const QString& text, int left, int top, int width = 0, int height = 0);
    void wireCell(ftable::TableBox* box, int column, int row);
    // The probability column's line, probLineGap twips left of it, down to the sum; and the bottom line.
    void placeProbabilityLines(int probLineGap);

    // Cells.
    void CellGotFocus(ftable::TableBox* box, int column, int row);
    void txtProb_GotFocus(int row);
    void CellKeyPress(int& keyAscii, ftable::TableBox* box, int column, int row);
    void CellKeyDown(int& keyCode, int shift, int column, int row);
    void CellLostFocus(ftable::TableBox* box, int column, int row);
    // The cell remembers what it shows as its own entry's text; only its typing is an edit now.
    void enterCell(ftable::TableBox* box, int column, int row);
    // The commit of a shown row's cell, as Enter or leaving the cell runs it.
    void commitCell(ftable::TableBox* box, int column, int row);
    // Whether the cell's text is another value (another entry, in the fixed point form) than the
    // text it remembers.
    bool typedValueDiffers(const ftable::TableBox* box, int column, int row) const;
    void SetUndoTextEntry();
    bool fixedPointForm() const;

    // Number of functions and bounds boxes.
    void txtMaps_GotFocus();
    void txtMaps_KeyPress(int& keyAscii);
    // OldMapCount := the count the box shows, rounded (it may lie far outside the rows that exist).
    void rememberMapCount();
    // The LostFocus handlers of the boxes that can refuse a value: false when they did.
    bool txtMaps_LostFocus();
    void applyMapCount(int n, bool enterVariant);
    void txtWin_Change(int index);
    void txtWin_GotFocus(int index);
    void txtWin_KeyPress(int index, int& keyAscii);
    bool txtWin_LostFocus(int index);
    void txtDesign_Change(int index);
    void txtDesign_GotFocus(int index);
    void txtDesign_KeyPress(int index, int& keyAscii);
    bool txtDesign_LostFocus(int index);

    // The cell that remembered its text at its own entry and has not been left since.
    ftable::TableBox* m_enteredCell = nullptr;
    bool m_committingTypedValue = false;
    std::array<QString, 4> m_oldDesignText;
    // Whether a fractal bound took its OldWinText when it got the focus (not while frozen).
    std::array<bool, 4> m_oldWinTextTaken{};
    QWidget* m_comments = nullptr;
};

#pragma once

#include "document/IfsRecord.h"
#include "platform/Form.h"

#include <cstdint>

struct PolygonRecord;

namespace platform {
class PictureBox;
}

// The life cycle shared by the designer windows that Design > Examples opens: activation, the
// Create flow and the commit of a built IFS, Cancel (which puts back the document recorded when
// the example opened), Close (which keeps the built IFS) and the close box (which only hides the
// window until the program exits).
//
// A designer derives from this class, builds its controls in its constructor (which is its Load:
// it ends by setting FormLoaded), fills `protocol` with the settings in which it departs from the
// common steps, and implements BuildIfs. Its Create button calls Create(), its Cancel and Close
// buttons cmdCancel_Click() and cmdClose_Click(). It registers with Design > Examples by one entry
// in designers/DesignerRegistry.cpp.
class DesignerWindow : public platform::Form {
    Q_OBJECT
  public:
    // How the window answers its activation.
    enum class Activation {
        FixedSize,       // nothing while minimized
        FixedSizeAlways, // the same, minimized or not
        Resizable,       // the size box shows the drawing picture's size
    };
    // What Cancel does to the drawing once the document is back.
    enum class CancelView {
        DrawingKindThenClear, // the drawing kind of the opening back (else Scale to Fit), then ClearImage
        DrawingKindOnly,      // the same without ClearImage
        ScaleThenClear,       // Scale to Fit, then ClearImage
        ClearThenScale,       // ClearImage, then Scale to Fit
    };
    // The steps in which the designers differ, as settings.
    struct Protocol {
        int windowItem = 0; // its Window-menu item, the value of ActiveWindowNumber while it is active
        Activation activation = Activation::FixedSize;

        // Create
        bool createSetsUpTable = true;      // SetUpFunctions and the code window's caption after the build
        bool setUpBeforeReset = true;       // SetUpFunctions before ResetDeterministic
        bool figureZeroBeforeReset = false; // InitialFigure := 0 before ResetDeterministic
        bool createSetsRecursion = false;   // recursion flag from "Use recursion"; switches to deterministic

        // Cancel, when it puts the document back
        bool restoresPolygon = true;
        bool restoresFigure = false; // the deterministic initial figure as at the opening
        CancelView cancelView = CancelView::ScaleThenClear;
        bool recursionOffOnlyWhenRestored = false;

        // Activation
        bool activationRereadsRecursion = false;
    };
    // How a built IFS is committed.
    struct Commit {
        bool keepNameAndComments = false; // else the name "Untitled" without comments
        bool proportionalProbabilities = false;
        bool keepZoomedView = false;  // no scale to fit while the fractal view is zoomed
        bool fitFractalWindow = true; // false: the designer has fitted the fractal window itself
        bool redrawPreview = true;    // false: the design window is redrawn without the preview
        bool boundingBoxes = true;
        bool printedMapCount = false; // the map-count box shows the count as printed (" 3")
        std::int16_t editCount = 0;
    };

    // ---- public variables ----
    bool FormLoaded = false;
    // Draw > Random was checked when the example opened.
    bool RandomWasChecked = false;

    const Protocol& designerProtocol() const { return protocol; }
    int windowItem() const { return protocol.windowItem; }
    bool ifsCreated() const { return IfsCreated; }

    // Design > Examples opens the window: what its Cancel will need of the document now.
    void recordOpening();
    // The document Cancel gives back.
    const IfsRecord& openingIfs() const { return OpeningIfs; }

    // ---- handlers ----
    void Create();
    void cmdCancel_Click();
    void cmdClose_Click();
    void Form_Activate() override;

    // The function table's row i as the code form shows it (matrix or scale/rotation); p too
    // when withProbability is set.
    static void showRow(int i, bool withProbability);
    // Row i of the scale/rotation form from the designer's own scales and turns (degrees), in
    // place of the ones worked out from the coefficients.
    static void showScaleRotationRow(int i, double r, double s, double theta, double phi);
    // Design > Use Initial Polygon: `preset` becomes the initial polygon, its item alone checked.
    static void useInitialPolygon(const PolygonRecord& preset, int menuIndex);
    // Help of the designers that open the help themselves: a topic, or their own "Help Error".
    static void showHelpTopic(const QString& topic);

  protected:
    DesignerWindow(const QString& objectName, const Protocol& settings);

    // Validates the parameters (a refused one shows its message and returns false), builds the IFS
    // and commits it with commitIfs. False when nothing was built.
    virtual bool BuildIfs() = 0;
    // The window's own steps after the common activation.
    virtual void onActivate() {}
    // After a successful Create (the focus, usually).
    virtual void afterCreate() {}
    // Inside the commit, between fitting the fractal window and fitting the design window: the
    // designer's initial polygon and figure.
    virtual void beforeDesignScale() {}
    // Fits the design window to the built IFS (default: to its maps and initial polygon).
    virtual void fitDesignWindow();
    enum class HideReason { Cancel, Close, CloseBox };
    // Just before the window hides (the focus, a menu choice put back).
    virtual void beforeHide(HideReason reason) {}
    // Create resets the deterministic drawing (default: while Draw > Deterministic is checked).
    virtual bool resetsDeterministic() const;
    // The designer's recursive-drawing flag (null: none), and its "Use recursion" box.
    virtual bool* recursionFlag() { return nullptr; }
    virtual bool useRecursionChecked() const { return false; }
    // The resizable variant's drawing picture, whose size the size box shows.
    virtual platform::PictureBox* drawingPicture() { return nullptr; }
    // The main window's size box shows the drawing picture's size in pixels.
    void showDrawingSize();

    // The tail of every builder: `built` becomes the current IFS and the windows follow it.
    void commitIfs(const IfsRecord& built, const Commit& how);

    void Form_QueryUnload(bool& cancel, int unloadMode) override;

    Protocol protocol;
    bool IfsCreated = false;
    // IfsModified when the window was opened: Cancel gives it back however many Creates came since.
    bool SavedIfsModified = false;
    // Kept apart from the whole-IFS copy, which an undo pending at the opening and a Clear in the
    // built IFS use; Cancel makes it current without touching that copy.
    IfsRecord OpeningIfs;

  private:
    void putBackOpeningState();
    void restoreView();
    void hideWithItem(HideReason reason);
};

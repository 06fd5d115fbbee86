#pragma once

#include "platform/Form.h"
#include "platform/Pictures.h"
#include "shell/MDIForm1.h"
#include "support/ChaosGameMoves.h"
#include "support/TestResponder.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>

#include <ostream>
#include <vector>

// The child windows of the main window, by their Window-menu item, each opened as a user opens it:
// by its own menu item. The movie creator, a window of its own, is not one of them.
struct ChildWindow {
    const char* name;
    int item; // its Window-menu item and its ActiveWindowNumber
    // Opens the window in `m`; a file the command asks for is written into `folder`.
    void (*open)(MDIForm1& m, TestResponder& answers, const QString& folder);
};

inline std::ostream& operator<<(std::ostream& out, const ChildWindow& w) {
    return out << w.name;
}

namespace child_windows {

// Design > Examples, by its row.
template <int Row> void example(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuDesignExample[Row]->trigger();
}
template <int Item> void windowItem(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuWin[Item]->trigger();
}
inline void preview(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuDesignPreview->trigger();
}
inline void tilingOptions(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuDrawTiling->trigger();
}
inline void game(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuNewSTG->trigger();
}
inline void movieViewer(MDIForm1& m, TestResponder& answers, const QString& folder) {
    QList<QImage> frames;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(colour);
        frames.append(frame);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("movie.gif"));
    platform::writeAnimatedGif(path, frames, 100, 0);
    answers.answerFile(path);
    m.mnuFileOpenMovie->trigger();
}
inline void colourStealing(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuCodeColorStealingOptions->trigger();
}
inline void movesEditor(MDIForm1& m, TestResponder&, const QString&) {
    movesEditorOfANewChaosGame(m);
}
inline void detMovie(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuDrawType[1]->trigger();
    m.mnuFileSaveAnimGif->trigger();
}
inline void gradient(MDIForm1& m, TestResponder&, const QString&) {
    m.mnuColorsGradient->trigger();
}

} // namespace child_windows

// Every child window.
inline std::vector<ChildWindow> childWindows() {
    using namespace child_windows;
    return {
        {"Ifs", 0, &windowItem<0>},
        {"Fractal", 1, &windowItem<1>},
        {"Design", 2, &windowItem<2>},
        {"Preview", 3, &preview},
        {"BoxFractal", 4, &example<1>},
        {"TriangleFractal", 5, &example<2>},
        {"Tiling", 6, &example<6>},
        {"TilingOptions", 7, &tilingOptions},
        {"ComplexBases", 8, &example<5>},
        {"BinaryTree", 9, &example<7>},
        {"TriangleGame", 10, &game},
        {"SierpinskiTriangles", 12, &example<3>},
        {"MovieViewer", 13, &movieViewer},
        {"ColourStealing", 14, &colourStealing},
        {"PythagoreanTree", 15, &example<8>},
        {"KochCurves", 16, &example<4>},
        {"LineFractal", 17, &example<0>},
        {"ChaosGameMoves", 18, &movesEditor},
        {"DetMovie", 19, &detMovie},
        {"Gradient", 20, &gradient},
        {"SymmetricFractals", 21, &example<9>},
    };
}

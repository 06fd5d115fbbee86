// Gradient Color Options' underlined letters choose its options while the window is active; a
// letter none of them shows opens the main window's menu.
#include "colouring/frmPixelColoring.h"
#include "designers/DesignerFixture.h"
#include "support/WindowKeys.h"

#include <QMenu>
#include <QRadioButton>

namespace {

class AccessKeysTest : public DesignerFixture {};

} // namespace

TEST_F(AccessKeysTest, GradientOptionsTakeTheirLettersBeforeTheMainMenus) {
    main().mnuColors_Click(2);
    main().mnuColorsGradient->trigger();
    frmPixelColoring& w = frmPixelColoring::get();
    // Keys sent before the window holds the focus would not test its letters, so both conditions
    // are awaited.
    ASSERT_TRUE(
        QTest::qWaitFor([&w] { return w.isVisible() && w.isAncestorOf(QApplication::focusWidget()); }, 5000));
    // Each case picks an option other than the one before. Option 1 comes last, so it has to be
    // chosen anew after option 5 and cannot pass just by having been selected at the start.
    const struct {
        Qt::Key key;
        int option;
    } cases[] = {{Qt::Key_H, 2}, {Qt::Key_R, 3}, {Qt::Key_F, 4}, {Qt::Key_A, 5}, {Qt::Key_V, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        keyThroughWindow(w, c.key, Qt::AltModifier);
        EXPECT_TRUE(w.optColoring[static_cast<std::size_t>(c.option)]->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), w.optColoring[static_cast<std::size_t>(c.option)]);
        // The letter must not open a menu as well.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // No option in the table uses E, so the key must reach the main window's menu.
    keyThroughWindow(w, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return main().mnuEdit->isVisible(); }, 5000));
    QTest::keyClick(main().mnuEdit, Qt::Key_Escape);
}

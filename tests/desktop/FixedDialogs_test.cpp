// A modal dialog on a desktop has a fixed border: no minimize or maximize button, and a size the
// window manager can neither change nor maximize.
#include "figures/frmPolygon.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <set>
#include <string>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class FixedDialogsTest : public DesktopFixture {
  protected:
    // The names of the actions the window manager allows on the window; empty until it has said.
    std::set<std::string> allowedActions(QWidget& dialog) {
        Display* d = keys.display();
        const Atom property = XInternAtom(d, "_NET_WM_ALLOWED_ACTIONS", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::set<std::string> names;
        if (XGetWindowProperty(d, static_cast<Window>(dialog.winId()), property, 0, 64, False, XA_ATOM, &type,
                               &format, &count, &after, &data) == 0 &&
            data) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count; ++i)
                if (char* name = XGetAtomName(d, atoms[i])) {
                    names.insert(name);
                    XFree(name);
                }
        }
        if (data) XFree(data);
        return names;
    }

    // The functions the program's Motif hints allow the window manager; all when it gives none.
    unsigned long motifFunctions(QWidget& dialog) {
        Display* d = keys.display();
        const Atom property = XInternAtom(d, "_MOTIF_WM_HINTS", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        unsigned long functions = MotifAll;
        if (XGetWindowProperty(d, static_cast<Window>(dialog.winId()), property, 0, 5, False, AnyPropertyType,
                               &type, &format, &count, &after, &data) == 0 &&
            data && count >= 2) {
            const auto* hints = reinterpret_cast<const unsigned long*>(data);
            if (hints[0] & 1) functions = hints[1];
        }
        if (data) XFree(data);
        return functions;
    }
    static constexpr unsigned long MotifAll = 1, MotifMinimize = 8, MotifMaximize = 16;

    // Waits until the window manager manages the dialog and offers neither to maximize nor to
    // resize it; the program asks it to offer no minimize either. (Openbox keeps minimize for
    // every dialog whatever the program asks.)
    void expectFixedBorder(QWidget& dialog) {
        static const char* const refused[] = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                              "_NET_WM_ACTION_RESIZE"};
        std::set<std::string> actions;
        const bool fixed = QTest::qWaitFor(
            [&] {
                actions = allowedActions(dialog);
                if (!actions.count("_NET_WM_ACTION_CLOSE")) return false;
                for (const char* action : refused)
                    if (actions.count(action)) return false;
                return true;
            },
            10000);
        std::string offered;
        for (const std::string& action : actions)
            offered += action + " ";
        EXPECT_TRUE(fixed) << "the window manager offers " << offered;
        const unsigned long functions = motifFunctions(dialog);
        EXPECT_FALSE(functions & (MotifAll | MotifMinimize | MotifMaximize))
            << "Motif functions " << functions;
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    }
};

} // namespace

TEST_F(FixedDialogsTest, AFormShownModallyOffersNoMinimizeMaximizeOrResize) {
    frmPolygon& p = frmPolygon::get();
    bool driven = false;
    answers.modalDrivers.push_back([&](QDialog& d) {
        driven = true;
        expectFixedBorder(d);
        static_cast<frmPolygon&>(d).cmdCancel->click();
    });
    platform::runModal(p);
    EXPECT_TRUE(driven);
}

TEST_F(FixedDialogsTest, AMessageBoxOffersNoMinimizeMaximizeOrResize) {
    platform::Responder* test = platform::setResponder(nullptr);
    bool checked = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, 10000));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return ADD_FAILURE() << "no message box";
        expectFixedBorder(*box);
        checked = true;
        box->button(QMessageBox::Ok)->click();
    });
    platform::MsgBox(QStringLiteral("Width must be positive.  "), platform::vbExclamation,
                     QStringLiteral("Error"));
    platform::setResponder(test);
    EXPECT_TRUE(checked);
}

#pragma once

#include "shell/Globals.h"

#include <QMainWindow>
#include <QStringList>

#include <map>
#include <typeindex>
#include <type_traits>

class QMdiArea;
class QMenu;
class QToolBar;
class QAction;

namespace platform {
class Form;
}

// The main window: menus, toolbar, status bar, the MDI area with the child windows, the
// program's globals and the one instance of every form.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // programFolder: where default.ifs, the settings file and the help pages are looked for;
    // empty means the executable's folder.
    explicit MDIForm1(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~MDIForm1() override;

    static MDIForm1& instance();
    static bool exists();

    Globals globals;
    QString ProgramFolder;
    QStringList CommandLine;

    // The one instance of a form, created on first use and then kept.
    template <class F> F& form() {
        auto it = m_forms.find(std::type_index(typeid(F)));
        if (it != m_forms.end())
            return *static_cast<F*>(it->second);
        F* created = new F();
        m_forms.emplace(std::type_index(typeid(F)), created);
        adoptForm(created, std::is_base_of_v<platform::Form, F>);
        return *created;
    }
    template <class F> bool hasForm() const { return m_forms.count(std::type_index(typeid(F))) != 0; }

    QMdiArea* mdiArea = nullptr;
    QToolBar* Toolbar = nullptr;

    // Top-level menus, in their order on the menu bar.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuCode = nullptr;
    QMenu* mnuDesign = nullptr;
    QMenu* mnuDraw = nullptr;
    QMenu* mnuFractals = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelpMenu = nullptr;

    // ---- document and shell ----
    // A help window may be open (closed at exit).
    bool HelpShown = false;
    void GetHelpFile(const QString& topic);
    void mnuHelp_Click();
    void mnuWebHelp_Click();
    void mnuHelpBug_Click();
    void mnuHelpEmail_Click();
    void mnuHelpWeb_Click();
    void mnuHelpGallery_Click();
    void mnuHelpVisitClassic_Click();
    // Closes every help window that is open.
    void CloseHelpWindows();
    QAction* mnuHelp = nullptr;
    QAction* mnuWebHelp = nullptr;
    QAction* mnuHelpBug = nullptr;
    QAction* mnuHelpEmail = nullptr;
    QAction* mnuHelpWeb = nullptr;
    QAction* mnuHelpGallery = nullptr;
    QAction* mnuHelpVisitClassic = nullptr;
    QAction* mnuWindowAbout = nullptr;

    // ---- engine ----

    // ---- function table ----

    // ---- design window and design operations ----

    // ---- figures, colouring, designers, output ----

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void adoptForm(QWidget* form, bool mdiChild);
    void buildMenus();
    void buildHelpMenu();

    std::map<std::type_index, QWidget*> m_forms;
};

// Shorthand for the running program's main window.
inline MDIForm1& main_window() { return MDIForm1::instance(); }

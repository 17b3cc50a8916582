#pragma once

#include <QMainWindow>
#include <string>

class QMdiArea;
class QMdiSubWindow;

namespace quillfen {
class MainWindow;
}

namespace quillfen::qt {

class FormView;

// MDIForm1 on screen: a QMainWindow whose QMdiArea shows every open screen as
// a child window, with the menu bar the model says is shown. It mirrors the
// model after every event and hands the student's window actions to it.
class MainWindowView final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindowView(MainWindow& model, QWidget* parent = nullptr);
    ~MainWindowView() override;

    QMdiArea* Area() const { return area_; }
    // The view of a screen that is open now, or nullptr.
    FormView* ViewOf(const std::string& screen) const;
    // Shows the model as it is now.
    void SyncAll();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncWindows();
    // Removes the windows whose screens the model no longer has open.
    void DropClosedWindows();
    void SyncMenu();
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnWindowStateChanged(QMdiSubWindow* window, Qt::WindowStates before, Qt::WindowStates now);
    void SyncTitle();

    MainWindow& model_;
    QMdiArea* area_;
    std::string menuOwner_ = "?";
    bool syncing_ = false;
    // While child windows change between maximised and normal, the focus
    // moves Qt makes are not the student's: the changes not yet settled.
    int windowStateChanges_ = 0;
};

}  // namespace quillfen::qt

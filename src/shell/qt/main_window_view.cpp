#include "shell/qt/main_window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>

#include "shell/form.h"
#include "shell/main_window.h"
#include "shell/qt/form_view.h"
#include "shell/screen_layout.h"

namespace quillfen::qt {
namespace {

constexpr const char* kScreenProperty = "quillfenScreen";

std::string ScreenOf(const QMdiSubWindow* window) {
    return window->property(kScreenProperty).toString().toStdString();
}

void AddItems(QWidget* menu, const std::vector<MenuItem>& items, MainWindow& model,
              MainWindowView* view) {
    for (const MenuItem& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        if (!item.children.empty()) {
            auto* dropDown = new QMenu(caption, menu);
            dropDown->setObjectName(QString::fromStdString(item.name));
            AddItems(dropDown, item.children, model, view);
            if (auto* bar = qobject_cast<QMenuBar*>(menu))
                bar->addMenu(dropDown);
            else
                qobject_cast<QMenu*>(menu)->addMenu(dropDown);
            continue;
        }
        auto* action = new QAction(caption, menu);
        action->setObjectName(QString::fromStdString(item.name));
        const std::string name = item.name;
        QObject::connect(action, &QAction::triggered, view, [&model, view, name] {
            model.MenuCommand(name);
            view->SyncAll();
        });
        menu->addAction(action);
    }
}

}  // namespace

MainWindowView::MainWindowView(MainWindow& model, QWidget* parent)
    : QMainWindow(parent), model_(model), area_(new QMdiArea(this)) {
    setObjectName("MDIForm1");
    setWindowTitle(QString::fromStdString(model.Caption()));
    area_->setObjectName("MDIArea");
    // Which window is maximised is decided when a screen opens, not each time
    // the student brings one to the front.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindowView::OnSubWindowActivated);
    // F10 reaches the menu bar from the keyboard, whichever menu it shows.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(menuBar()->actions().front());
        }
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (syncing_ || !now) return;
        for (QMdiSubWindow* window : area_->subWindowList())
            if (auto* view = qobject_cast<FormView*>(window->widget());
                view && view->isAncestorOf(now))
                view->NoteFocus(now);
    });
}

FormView* MainWindowView::ViewOf(const std::string& screen) const {
    for (QMdiSubWindow* window : area_->subWindowList())
        if (ScreenOf(window) == screen) return qobject_cast<FormView*>(window->widget());
    return nullptr;
}

void MainWindowView::SyncAll() {
    if (syncing_) return;
    syncing_ = true;
    if (!model_.Running()) {
        syncing_ = false;
        close();
        return;
    }
    SyncWindows();
    SyncMenu();
    syncing_ = false;
}

void MainWindowView::SyncWindows() {
    const std::vector<Form*> screens = model_.Flow().Screens();
    // Drop the windows of screens that were closed (or closed and opened anew).
    for (QMdiSubWindow* window : area_->subWindowList()) {
        auto* view = qobject_cast<FormView*>(window->widget());
        const bool open =
            view && std::find(screens.begin(), screens.end(), view->Model()) != screens.end();
        if (!open) {
            window->removeEventFilter(this);
            area_->removeSubWindow(window);
            window->deleteLater();
        }
    }
    for (Form* form : screens) {
        FormView* view = ViewOf(form->Name());
        if (view && view->Model() == form) {
            view->Sync();
            // A maximised screen without window controls cannot be restored by
            // the student; keep it so when the area rearranges its windows.
            QMdiSubWindow* shown = qobject_cast<QMdiSubWindow*>(view->parentWidget());
            const ScreenLayout* shownLayout = LayoutFor(form->Name());
            if (shown && !form->HasCloseControl() && shownLayout && shownLayout->maximised &&
                !shown->isMaximized())
                shown->showMaximized();
            continue;
        }
        const QMdiSubWindow* front = area_->activeSubWindow();
        const bool frontMaximised = front && front->isMaximized();
        view = new FormView(model_, *form);
        connect(view, &FormView::Changed, this, &MainWindowView::SyncAll);
        QMdiSubWindow* window = area_->addSubWindow(view);
        window->setProperty(kScreenProperty, QString::fromStdString(form->Name()));
        window->setWindowTitle(QString::fromStdString(form->Caption()));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        const ScreenLayout* layout = LayoutFor(form->Name());
        const bool maximised = !layout || layout->maximised;
        if (!form->HasCloseControl()) {
            // No window controls: a maximised one (the welcome screen) has no
            // frame at all, the about box only its title.
            window->setWindowFlags(maximised ? Qt::SubWindow | Qt::FramelessWindowHint
                                             : Qt::SubWindow | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint);
        }
        window->installEventFilter(this);
        // The size it has when the student restores it from maximised.
        window->resize(window->sizeHint().isValid() ? window->sizeHint() : QSize(800, 560));
        // A screen of normal size is shown maximised all the same while the
        // screen in front is, as a child window opening there would be; the
        // about box keeps its fixed size.
        if (maximised || (frontMaximised && !(layout && layout->fixedSize)))
            window->showMaximized();
        else
            window->show();
    }
    if (Form* active = model_.Flow().Active()) {
        for (QMdiSubWindow* window : area_->subWindowList()) {
            if (ScreenOf(window) == active->Name() && area_->activeSubWindow() != window) {
                area_->setActiveSubWindow(window);
                if (auto* view = qobject_cast<FormView*>(window->widget())) view->Sync();
            }
        }
    }
}

void MainWindowView::SyncMenu() {
    const Form* owner = model_.ShownMenuOwner();
    const std::string ownerName = owner ? owner->Name() : std::string();
    if (ownerName == menuOwner_) return;
    menuOwner_ = ownerName;
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QObject* child : bar->children())
        if (qobject_cast<QMenu*>(child) || qobject_cast<QAction*>(child)) child->deleteLater();
    AddItems(bar, model_.ShownMenu(), model_, this);
}

void MainWindowView::OnSubWindowActivated(QMdiSubWindow* window) {
    if (syncing_ || !window) return;
    model_.Activate(ScreenOf(window));
    SyncAll();
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched)) {
            // The model decides; the window goes once the model has closed it.
            event->ignore();
            if (!syncing_) {
                model_.CloseByControl(ScreenOf(window));
                SyncAll();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    if (model_.Running()) model_.Close();
    event->accept();
}

}  // namespace quillfen::qt

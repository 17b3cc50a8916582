#include "desktop/main_window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "desktop/form_view.h"
#include "program/main_window.h"
#include "program/screen_layouts.h"
#include "shell/form.h"

namespace quillfen::qt {
namespace {

constexpr const char* kScreenProperty = "quillfenScreen";

std::string ScreenOf(const QMdiSubWindow* window) {
    return window->property(kScreenProperty).toString().toStdString();
}

// Holds a screen that may be larger than its window, so that it scrolls; as
// large as the screen when nothing limits it.
class ScreenScroll final : public QScrollArea {
public:
    explicit ScreenScroll(FormView* view) {
        setObjectName(view->objectName() + "Scroll");
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        view->setMinimumSize(view->sizeHint());
        setWidget(view);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

// A key taken wherever the main window or a window it opened (a message box)
// has the keyboard: a window's shortcuts wait while a box is open.
class ProgramKey final : public QObject {
public:
    ProgramKey(Qt::Key key, std::function<void()> pressed, QWidget* main)
        : QObject(main), key_(key), pressed_(std::move(pressed)), main_(main) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !OpenedByMain(watched))
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != key_ || press->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        if (!press->isAutoRepeat()) pressed_();
        return true;
    }

private:
    bool OpenedByMain(QObject* watched) const {
        if (!watched->isWidgetType()) return false;
        for (QWidget* window = static_cast<QWidget*>(watched)->window(); window;
             window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
            if (window == main_) return true;
        return false;
    }

    Qt::Key key_;
    std::function<void()> pressed_;
    QWidget* main_;
};

// The screen a child window shows, directly or in a ScreenScroll.
FormView* ViewIn(const QMdiSubWindow* window) {
    QWidget* inner = window->widget();
    if (auto* scroll = qobject_cast<QScrollArea*>(inner)) inner = scroll->widget();
    return qobject_cast<FormView*>(inner);
}

QMdiSubWindow* WindowAround(QWidget* widget) {
    while (widget && !qobject_cast<QMdiSubWindow*>(widget)) widget = widget->parentWidget();
    return qobject_cast<QMdiSubWindow*>(widget);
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
    // F2 turns reading aloud on and off, wherever the focus is.
    new ProgramKey(
        Qt::Key_F2,
        [this] {
            model_.KeyReadAloud();
            SyncAll();
        },
        this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (syncing_ || windowStateChanges_ > 0 || !now) return;
        for (QMdiSubWindow* window : area_->subWindowList())
            if (FormView* view = ViewIn(window); view && view->isAncestorOf(now))
                view->NoteFocus(now);
    });
}

MainWindowView::~MainWindowView() {
    // QWidget's destructor deletes the children after this part of the object
    // is gone: nothing they report while they go (the focus leaving them, the
    // area losing its last window) may call back into this view. The area and
    // its windows go now, while the view is whole.
    disconnect(qApp, nullptr, this, nullptr);
    delete area_;
    area_ = nullptr;
}

FormView* MainWindowView::ViewOf(const std::string& screen) const {
    // Only a screen that is still open: a window whose screen the model has
    // closed may wait a moment to be deleted, and its view must not be asked
    // about a screen that is gone.
    const Form* open = model_.Flow().Find(screen);
    if (!open) return nullptr;
    for (QMdiSubWindow* window : area_->subWindowList())
        if (FormView* view = ViewIn(window); view && view->Model() == open) return view;
    return nullptr;
}

void MainWindowView::SyncAll() {
    if (syncing_) return;
    syncing_ = true;
    if (!model_.Running()) {
        // The model has deleted every screen: their windows go at once, so
        // that nothing still queued for them reaches a deleted screen.
        DropClosedWindows();
        syncing_ = false;
        close();
        return;
    }
    SyncWindows();
    SyncMenu();
    syncing_ = false;
}

void MainWindowView::DropClosedWindows() {
    const std::vector<Form*> screens = model_.Flow().Screens();
    for (QMdiSubWindow* window : area_->subWindowList()) {
        FormView* view = ViewIn(window);
        const bool open =
            view && std::find(screens.begin(), screens.end(), view->Model()) != screens.end();
        if (!open) {
            window->removeEventFilter(this);
            area_->removeSubWindow(window);
            window->deleteLater();
        }
    }
}

void MainWindowView::SyncWindows() {
    // A screen closed and opened anew is a new model: its old window goes too.
    DropClosedWindows();
    for (Form* form : model_.Flow().Screens()) {
        // ViewOf finds only the view of the screen open under this name.
        FormView* view = ViewOf(form->Name());
        if (view) {
            view->Sync();
            // A maximised screen without window controls cannot be restored by
            // the student; keep it so when the area rearranges its windows.
            QMdiSubWindow* shown = WindowAround(view);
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
        const ScreenLayout* layout = LayoutFor(form->Name());
        // A screen with a size of its own scrolls when its window is smaller
        // (large type, a small display); the about box has a fixed size.
        const bool scrolls = layout && layout->size.has_value() && !layout->fixedSize;
        QMdiSubWindow* window =
            area_->addSubWindow(scrolls ? static_cast<QWidget*>(new ScreenScroll(view)) : view);
        window->setProperty(kScreenProperty, QString::fromStdString(form->Name()));
        window->setWindowTitle(QString::fromStdString(form->Caption()));
        // The Tab key goes round the screen's controls, not to its frame.
        window->setFocusPolicy(Qt::ClickFocus);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        const bool maximised = !layout || layout->maximised;
        if (!form->HasCloseControl()) {
            // No window controls: a maximised one (the welcome screen) has no
            // frame at all, the about box only its title.
            window->setWindowFlags(maximised ? Qt::SubWindow | Qt::FramelessWindowHint
                                             : Qt::SubWindow | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint);
        }
        window->installEventFilter(this);
        connect(window, &QMdiSubWindow::windowStateChanged, this,
                [this, window](Qt::WindowStates before, Qt::WindowStates now) {
                    OnWindowStateChanged(window, before, now);
                });
        // The size it has when the student restores it from maximised.
        window->resize(window->sizeHint().isValid() ? window->sizeHint() : QSize(800, 560));
        // A screen that opens maximised comes back at the top left corner of
        // the workspace when it is restored.
        if (maximised) window->move(0, 0);
        // A box of fixed size opens centred in the workspace.
        if (layout && layout->fixedSize) {
            const QSize room = area_->viewport()->size();
            window->move(std::max(0, (room.width() - window->width()) / 2),
                         std::max(0, (room.height() - window->height()) / 2));
        }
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
                if (FormView* shownView = ViewIn(window)) shownView->Sync();
            }
        }
    }
}

void MainWindowView::SyncTitle() {
    // The caption names the screen whose menu the menu bar shows, in the form
    // Qt gives it while a screen is maximised with its window controls in the
    // menu bar.
    const Form* owner = model_.ShownMenuOwner();
    QString title = QString::fromStdString(model_.Caption());
    if (owner) title += QString(" - [%1]").arg(QString::fromStdString(owner->Caption()));
    if (windowTitle() != title) setWindowTitle(title);
}

void MainWindowView::OnWindowStateChanged(QMdiSubWindow* window, Qt::WindowStates before,
                                          Qt::WindowStates now) {
    const auto sized = Qt::WindowMaximized | Qt::WindowMinimized;
    if ((before & Qt::WindowMaximized) && !(now & sized)) {
        // Restored: at least the size that shows all of the screen, and within
        // the workspace as far as it fits.
        // A screen that opened maximised has had no size of its own yet: it
        // comes to the top left corner.
        const QSize design = window->sizeHint();
        if (window->width() < design.width() || window->height() < design.height()) {
            window->resize(window->size().expandedTo(design));
            window->move(0, 0);
        }
        const QSize room = area_->viewport()->size();
        window->move(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                     std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    }
}

void MainWindowView::SyncMenu() {
    SyncTitle();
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
    if (event->type() == QEvent::WindowStateChange) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched)) {
            // Qt names a child being maximised in the caption after the caption
            // it finds; it must find the plain one.
            if (window->isMaximized()) setWindowTitle(QString::fromStdString(model_.Caption()));
            // Each window that changed gets its focus back, even when two
            // change in one turn (a screen opening maximised over another):
            // on Windows a window changing state is hidden for a moment, and
            // Qt moves the focus off the hidden control to the next.
            ++windowStateChanges_;
            QTimer::singleShot(0, this, [this, screen = ScreenOf(window)] {
                --windowStateChanges_;
                // Only the window in front: a control given the focus in
                // another would bring that one forward.
                FormView* view = ViewOf(screen);
                if (view && area_->activeSubWindow() && ViewIn(area_->activeSubWindow()) == view)
                    view->ShowModelFocus();
                SyncTitle();
            });
        }
    }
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

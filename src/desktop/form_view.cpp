#include "desktop/form_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "desktop/program_icon.h"
#include "desktop/qt_layout.h"
#include "program/main_window.h"
#include "program/screen_layouts.h"
#include "shell/form.h"

namespace quillfen::qt {
namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A label that reports a click, for link labels; Space and Enter click it
// when it has the focus.
class ClickableLabel final : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick)
            onClick();
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && onClick) {
            onClick();
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

// A label of a screen: what a screen reader reads of it is its name, line by
// line (see LabelAccessible).
class ModelLabel final : public QLabel {
public:
    using QLabel::QLabel;
};

// An option button that takes a click anywhere in its box, not only on its
// round indicator and caption.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

// What a screen reader is told of a control whose Qt class says something
// else: an option button is a radio button, though the model and not Qt's
// exclusive groups decides which one is selected (Qt reports a radio button
// outside such a group as a check box); a link label is a link. Pressing it
// through the screen reader clicks it as the mouse does.
class ControlAccessible final : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(widget, role), press_(std::move(press)) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* option = qobject_cast<const QRadioButton*>(widget())) {
            state.checkable = true;
            state.checked = option->isChecked();
        }
        return state;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled())
            press_();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    std::function<void()> press_;
};

// Where a sentence is announced while the focus stays where it is: a
// notification of no size, which a screen reader speaks each time it shows.
class Announcer final : public QWidget {
public:
    using QWidget::QWidget;
};

// A label read as text: a screen reader's review and caret move through it
// line by line (a worked example, the information screens), where the name
// alone is spoken as one. The text is the label's name, as spoken.
class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Read() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override {
        return Read().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Read().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString Read() const {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
    }
};

QAccessibleInterface* ControlAccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton")) {
        if (auto* option = dynamic_cast<OptionButton*>(object))
            return new ControlAccessible(option, QAccessible::RadioButton,
                                         [option] { option->click(); });
    } else if (className == QLatin1String("QLabel")) {
        if (auto* link = dynamic_cast<ClickableLabel*>(object))
            return new ControlAccessible(link, QAccessible::Link, [link] {
                if (link->onClick) link->onClick();
            });
        if (auto* label = dynamic_cast<ModelLabel*>(object)) return new LabelAccessible(label);
    } else if (className == QLatin1String("QWidget")) {
        if (auto* announcer = dynamic_cast<Announcer*>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

FormView::FormView(MainWindow& window, const Form& form, QWidget* parent)
    : QWidget(parent), window_(window), form_(&form), screen_(form.Name()) {
    static const bool accessibleControls = [] {
        QAccessible::installFactory(ControlAccessibleFor);
        return true;
    }();
    (void)accessibleControls;
    setObjectName(ToQt(screen_));
    setWindowTitle(ToQt(form.Caption()));
    const ScreenLayout* layout = LayoutFor(screen_);
    if (layout) {
        setAutoFillBackground(true);
        Colour(this, QPalette::Window, ToQt(layout->background));
        designSize_ = ToQt(layout->size);
        if (layout->fixedSize) setFixedSize(designSize_);
        QRect contents;
        for (const ControlLayout& control : layout->controls) {
            const Control* placed = form.Find(control.name);
            if (!placed) continue;
            CreateControl(control.name, &control);
            if (placed->group.empty()) contents |= ToQt(control.geometry);
        }
        // A screen that opens maximised has no size of its own: restored, it
        // takes the size that shows all of its controls, with the margin its
        // top left corner leaves.
        if (!designSize_.isValid() && contents.isValid())
            designSize_ = QSize(contents.right() + 1 + contents.left(),
                                contents.bottom() + 1 + contents.top());
    }
    for (const Control& control : form.Controls())
        if (!widgets_.count(control.name)) CreateControl(control.name, nullptr);
    spokenCount_ = form.SpokenCount();
    Sync();
}

QWidget* FormView::CreateControl(const std::string& name, const ControlLayout* layout) {
    const Control& control = *form_->Find(name);
    QWidget* parent = this;
    if (!control.group.empty() && widgets_.count(control.group)) parent = widgets_[control.group];
    const QString screen = ToQt(screen_);
    const QString qname = ToQt(name);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Label: {
            auto* label = new ModelLabel(parent);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case ControlKind::LinkLabel: {
            auto* label = new ClickableLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setCursor(Qt::PointingHandCursor);
            label->onClick = [this, name] { Forward(window_.Click(screen_, name)); };
            // Reached with the Tab key only by the student whose screen
            // reader says where the focus is: it shows no focus itself.
            if (QAccessible::isActive()) label->setFocusPolicy(Qt::StrongFocus);
            widget = label;
            break;
        }
        case ControlKind::TextField: {
            auto* edit = new QLineEdit(parent);
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                Forward(window_.Type(screen_, name, text.toStdString()));
            });
            widget = edit;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            // Enter presses the button that has the focus, as Space does.
            button->setAutoDefault(true);
            connect(button, &QPushButton::clicked, this,
                    [this, name] { Forward(window_.Click(screen_, name)); });
            widget = button;
            break;
        }
        case ControlKind::Option: {
            auto* option = new OptionButton(parent);
            // The model decides which option is selected; none may be.
            option->setAutoExclusive(false);
            connect(option, &QRadioButton::clicked, this,
                    [this, name] { Forward(window_.Click(screen_, name)); });
            widget = option;
            break;
        }
        case ControlKind::Group: widget = new QGroupBox(parent); break;
        case ControlKind::Line: {
            widget = new QWidget(parent);
            widget->setAutoFillBackground(true);
            Colour(widget, QPalette::Window, Qt::black);
            break;
        }
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setPixmap(ProgramPixmap(64));
            widget = picture;
            break;
        }
    }
    widget->setObjectName(qname);
    if (layout) {
        widget->setGeometry(ToQt(layout->geometry));
        widget->setFont(FontOf(*layout));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setAlignment(AlignmentOf(*layout));
            label->setWordWrap(layout->wordWrap);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setAlignment(AlignmentOf(*layout));
        if (layout->background) {
            widget->setAutoFillBackground(true);
            Colour(widget, qobject_cast<QLineEdit*>(widget) ? QPalette::Base : QPalette::Window,
                   ToQt(*layout->background));
        }
        if (layout->foreground) Colour(widget, QPalette::WindowText, ToQt(*layout->foreground));
        if (layout->fullWidth) fullWidth_.push_back(widget);
        if (layout->autoSize) autoSize_.push_back(widget);
    } else {
        widget->setGeometry(0, 0, 0, 0);
    }
    widgets_[name] = widget;
    return widget;
}

QSize FormView::sizeHint() const {
    return designSize_.isValid() ? designSize_ : QWidget::sizeHint();
}

void FormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* widget : fullWidth_) {
        QRect geometry = widget->geometry();
        geometry.setLeft(0);
        geometry.setWidth(width());
        widget->setGeometry(geometry);
    }
}

void FormView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Forward(window_.KeyEnter()); return;
        case Qt::Key_Escape: Forward(window_.KeyEscape()); return;
        default: QWidget::keyPressEvent(event);
    }
}

void FormView::Forward(bool handled) {
    // The model may have closed this very screen: nothing of it is touched
    // here, the main window sorts it out.
    if (handled) emit Changed();
}

void FormView::Sync() {
    // A sentence for a screen reader goes with the focus when the focus
    // moves: it is the description of the control before the focus gets
    // there, read with it. Else it is announced once all is shown.
    const bool speak = form_->SpokenCount() != spokenCount_ && QAccessible::isActive();
    spokenCount_ = form_->SpokenCount();
    bool spoken = false;
    if (speak && form_->Focus() != shownFocus_) {
        if (const auto it = widgets_.find(form_->Focus()); it != widgets_.end()) {
            Describe(it->second, ToQt(form_->Spoken()));
            spoken = true;
        }
    }
    // The focus moves first where it can, so that disabling the control it
    // leaves does not pass it through a neighbour on the way.
    ShowFocus(true);
    for (const Control& control : form_->Controls()) {
        QWidget* widget = widgets_[control.name];
        const QString text = ToQt(control.text);
        const bool showing = control.visible && widget->geometry().isValid();
        // What a screen reader calls the control. Set before the text, so that
        // a label with a name of its own does not report its text change too;
        // set only when it changes, and not while the control is hidden (it
        // is brought up to date as it shows) but once as the screen is made,
        // before it shows.
        if (control.kind != ControlKind::Line && control.kind != ControlKind::Picture &&
            (showing || !named_)) {
            const QString name = ToQt(form_->SpokenName(control));
            if (widget->accessibleName() != name) widget->setAccessibleName(name);
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Lines are kept with CR LF ends; the label breaks them at LF.
            QString shown = text;
            shown.replace("\r\n", "\n");
            if (label->pixmap().isNull() && label->text() != shown) {
                label->setText(shown);
                if (std::find(autoSize_.begin(), autoSize_.end(), widget) != autoSize_.end())
                    label->adjustSize();
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // A field the model keeps out of sight (its hidden store of a
            // side) is left alone: a screen reader would hear of each change.
            if (showing && edit->text() != text) edit->setText(text);
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            option->setText(text);
            option->setChecked(control.checked);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(text);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(text);
        }
        widget->setEnabled(control.enabled);
        widget->setVisible(showing);
    }
    named_ = true;
    ShowFocus(false);
    if (speak && !spoken) Announce(ToQt(form_->Spoken()));
}

void FormView::ShowFocus(bool onlyWhereReady) {
    if (form_->Focus() == shownFocus_) return;
    const auto it = widgets_.find(form_->Focus());
    if (it != widgets_.end() && onlyWhereReady &&
        !(it->second->isEnabled() && it->second->isVisible()))
        return;
    shownFocus_ = form_->Focus();
    if (it != widgets_.end()) it->second->setFocus(Qt::OtherFocusReason);
}

void FormView::Describe(QWidget* target, const QString& sentence) {
    if (described_ && described_ != target) described_->setAccessibleDescription({});
    described_ = target;
    target->setAccessibleDescription(sentence);
}

void FormView::Announce(const QString& sentence) {
    // This Qt has no announcement event, and a changed name or description
    // reaches a screen reader with the control in place of the new text,
    // which it cannot speak. A notification is spoken as it shows.
    if (described_) described_->setAccessibleDescription({});
    described_ = nullptr;
    if (!announcer_) {
        announcer_ = new Announcer(this);
        announcer_->setGeometry(0, 0, 0, 0);
    }
    announcer_->hide();
    announcer_->setAccessibleName(sentence);
    announcer_->show();
}

void FormView::ShowModelFocus() {
    shownFocus_ = form_->Focus();
    if (const auto it = widgets_.find(shownFocus_);
        it != widgets_.end() && it->second->isVisible() && it->second->isEnabled())
        it->second->setFocus(Qt::OtherFocusReason);
}

void FormView::NoteFocus(QWidget* widget) {
    for (const auto& [name, shown] : widgets_) {
        if (shown == widget) {
            shownFocus_ = name;
            window_.NoteFocus(screen_, name);
            return;
        }
    }
}

}  // namespace quillfen::qt

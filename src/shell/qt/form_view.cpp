/*
 * Turns one form of the model into Qt widgets and keeps the two in step. The constructor makes a
 * widget for each control, those in the screen's layout first, and ends with Sync, which copies
 * text, state and focus from the form. Input goes the other way: a click, an edit, Enter or Escape
 * calls the main window model, and when that reports the input as handled, Changed tells the owner
 * to synchronise again. widgets_ maps control names to widgets for both directions, and
 * shownFocus_ holds the focus last agreed with the model.
 */
#include "shell/qt/form_view.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "shell/form.h"
#include "shell/main_window.h"
#include "shell/qt/program_icon.h"
#include "shell/qt/qt_layout.h"

namespace quillfen::qt {
namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// Changes one role in a copy of the widget's present palette, so a background and a foreground set
// one after the other both stay.
void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A label that reports a click, for link labels.
class ClickableLabel final : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    // Counts as a click only when the left button is let go inside the label, so dragging off it
    // cancels. The label must outlive onClick, as the base handler still runs afterwards.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick)
            onClick();
        QLabel::mouseReleaseEvent(event);
    }
};

// An option button that takes a click anywhere in its box, not only on its
// round indicator and caption.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

FormView::FormView(MainWindow& window, const Form& form, QWidget* parent)
    : QWidget(parent), window_(window), form_(&form), screen_(form.Name()) {
    setObjectName(ToQt(screen_));
    setWindowTitle(ToQt(form.Caption()));
    const ScreenLayout* layout = LayoutFor(screen_);
    if (layout) {
        setAutoFillBackground(true);
        Colour(this, QPalette::Window, ToQt(layout->background));
        designSize_ = ToQt(layout->size);
        if (layout->fixedSize) setFixedSize(designSize_);
        // CreateControl dereferences what Find returns, so a layout entry without a control in the
        // form has to be skipped here.
        for (const ControlLayout& control : layout->controls)
            if (form.Find(control.name)) CreateControl(control.name, &control);
    }
    // Controls without a layout entry still get a widget, since Sync expects one for each control,
    // but it stays hidden.
    for (const Control& control : form.Controls())
        if (!widgets_.count(control.name)) CreateControl(control.name, nullptr);
    Sync();
}

QWidget* FormView::CreateControl(const std::string& name, const ControlLayout* layout) {
    const Control& control = *form_->Find(name);
    QWidget* parent = this;
    // A group becomes the parent only once its own widget exists, so it has to come before its
    // options in the layout. Otherwise the option hangs on the form itself and its geometry is
    // counted from there.
    if (!control.group.empty() && widgets_.count(control.group)) parent = widgets_[control.group];
    const QString screen = ToQt(screen_);
    const QString qname = ToQt(name);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case ControlKind::LinkLabel: {
            auto* label = new ClickableLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setCursor(Qt::PointingHandCursor);
            // The name is captured by copy, because the handler runs long after the reference
            // passed to this call is gone.
            label->onClick = [this, name] { Forward(window_.Click(screen_, name)); };
            widget = label;
            break;
        }
        case ControlKind::TextField: {
            auto* edit = new QLineEdit(parent);
            // textEdited fires when the student types but not on setText, so Sync can fill the
            // field without the change coming back to the model as input.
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
            // A line edit paints its field with the Base role, the other widgets fill theirs with
            // Window.
            Colour(widget, qobject_cast<QLineEdit*>(widget) ? QPalette::Base : QPalette::Window,
                   ToQt(*layout->background));
        }
        if (layout->foreground) Colour(widget, QPalette::WindowText, ToQt(*layout->foreground));
        if (layout->fullWidth) fullWidth_.push_back(widget);
        if (layout->autoSize) autoSize_.push_back(widget);
    } else {
        // An empty rectangle is not a valid one, which is what makes Sync keep this widget hidden.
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
        // setLeft keeps the right edge and so alters the width, which is why the width is set
        // after it. In a screen 1024 pixels wide, a label 800 wide ends up at left 0 with width
        // 1024, its top and height unchanged.
        QRect geometry = widget->geometry();
        geometry.setLeft(0);
        geometry.setWidth(width());
        widget->setGeometry(geometry);
    }
}

// Sees a key only when the focused control has not used it up: a focused button takes Enter for
// itself, while a line edit lets it through to here.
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
    for (const Control& control : form_->Controls()) {
        // The form must not gain controls after construction: looking up an unknown name here
        // would insert a null widget, which is used below.
        QWidget* widget = widgets_[control.name];
        const QString text = ToQt(control.text);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Lines are kept with CR LF ends; the label breaks them at LF.
            QString shown = text;
            shown.replace("\r\n", "\n");
            // A picture is a label too, and setText would replace its pixmap, so labels with a
            // pixmap are passed over.
            if (label->pixmap().isNull() && label->text() != shown) {
                label->setText(shown);
                if (std::find(autoSize_.begin(), autoSize_.end(), widget) != autoSize_.end())
                    label->adjustSize();
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Setting even the same text would move the cursor to the end, which would disturb a
            // student typing in the middle.
            if (edit->text() != text) edit->setText(text);
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            option->setText(text);
            option->setChecked(control.checked);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(text);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(text);
        }
        // What a screen reader announces: the caption, without its access-key
        // marker.
        if (control.kind != ControlKind::TextField && control.kind != ControlKind::Picture) {
            QString name = text;
            if (control.kind == ControlKind::Button) name.replace("&", "");
            widget->setAccessibleName(name);
        }
        widget->setEnabled(control.enabled);
        widget->setVisible(control.visible && widget->geometry().isValid());
    }
    // The focus moves only when the model's choice differs from the one last shown, so repeated
    // calls do not take it away from where it is.
    if (form_->Focus() != shownFocus_) {
        shownFocus_ = form_->Focus();
        if (const auto it = widgets_.find(shownFocus_); it != widgets_.end())
            it->second->setFocus(Qt::OtherFocusReason);
    }
}

// Reports focus that moved on the Qt side. Recording it in shownFocus_ as well keeps the next Sync
// from treating it as a change made by the model; a widget that is not one of the controls is
// ignored.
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

#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "shell/screen_layout.h"

namespace quillfen {
class Form;
class MainWindow;
}  // namespace quillfen

namespace quillfen::qt {

// Shows any screen model as Qt widgets (objectName = control name) and hands
// every click and keystroke to the model. It holds no logic of the screen.
class FormView final : public QWidget {
    Q_OBJECT
public:
    FormView(MainWindow& window, const Form& form, QWidget* parent = nullptr);

    const Form* Model() const { return form_; }
    // Shows the model's state: texts, visibility, enabled, checked, focus.
    void Sync();
    // The student moved the focus to this widget.
    void NoteFocus(QWidget* widget);
    // Gives the keyboard focus back to the control the model says has it,
    // after the window around the screen moved it on its own.
    void ShowModelFocus();
    // A screen that does not open maximised starts at its design size.
    QSize sizeHint() const override;

signals:
    // After the model handled an event; the main window then shows everything.
    void Changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter and Escape press the screen's default and cancel buttons.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateControl(const std::string& name, const ControlLayout* layout);
    void Forward(bool handled);
    // Gives the focus to the control the model says has it; first only
    // where that control can take it already.
    void ShowFocus(bool onlyWhereReady);
    // Gives a screen reader the sentence to speak: read with the control the
    // focus moves to, or announced while the focus stays.
    void Describe(QWidget* target, const QString& sentence);
    void Announce(const QString& sentence);

    MainWindow& window_;
    const Form* form_;
    std::string screen_;
    std::map<std::string, QWidget*> widgets_;
    std::string shownFocus_;
    std::vector<QWidget*> fullWidth_;
    std::vector<QWidget*> autoSize_;
    QSize designSize_;
    bool named_ = false;  // every control was named once, hidden ones included
    unsigned spokenCount_ = 0;
    QPointer<QWidget> described_;
    QWidget* announcer_ = nullptr;
};

}  // namespace quillfen::qt

#pragma once

#include <QDialog>
#include <QString>

#include "lesson/lesson_run.h"

class QLineEdit;
class QTextBrowser;
class QPushButton;

namespace quillfen::qt {

// The result of a lesson's test as the student hands it in: what the models
// made of it, a field for the student's name (kept only on the screen), and
// the commands that print it or save it as a PDF where the student chooses.
class ResultDialog final : public QDialog {
    Q_OBJECT
public:
    ResultDialog(ResultDocument document, QWidget* parent);

    // The result as a page: HTML of the document and the name typed.
    QString PageHtml() const;
    // Writes the page as a PDF to that file, on A4 or, where the student's
    // country uses it, US Letter. False when the file could not be written.
    bool SaveTo(const QString& path) const;

private:
    void Save();
    void Print();

    ResultDocument document_;
    QLineEdit* name_ = nullptr;
    QTextBrowser* shown_ = nullptr;
};

}  // namespace quillfen::qt

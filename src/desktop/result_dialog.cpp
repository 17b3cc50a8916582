/*
 * Shows a finished test's result in a window and puts the same page on paper or into a PDF. The
 * HTML is built in one place, from the stored document and the name field, so the preview, the
 * file and the print cannot differ in content. Nothing is cached: typing a name rebuilds the
 * preview, and saving or printing builds the page afresh with the name as it then stands.
 */
#include "desktop/result_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#ifdef QUILLFEN_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#endif

#include "i18n/translate.h"
#include "shell/app_info.h"

namespace quillfen::qt {
namespace {

// Texts must pass through here before they join the markup: "3 < 5" becomes "3 &lt; 5", where a
// bare sign could be read as the start of a tag.
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// US Letter where the student's country measures in inches, else A4.
QPageSize PaperOfTheCountry() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

// The page's type: a plain face at a size read comfortably on paper.
QFont PrintFont() {
    // Shared by the PDF and the printer, so that both set the page alike; the preview keeps the
    // widget's own font.
    QFont font;
    font.setPointSizeF(11);
    return font;
}

}  // namespace

// The parameter is moved from at once, so the body reads only document_. The name field has to
// exist before the first PageHtml call, which reads it.
ResultDialog::ResultDialog(ResultDocument document, QWidget* parent)
    : QDialog(parent), document_(std::move(document)) {
    setObjectName("QuillfenResult");
    setWindowTitle(QString::fromStdString(document_.title) + " - " + kMainCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("ResultName");
    form->addRow(QString::fromStdString(document_.nameCaption), name_);
    layout->addLayout(form);
    shown_ = new QTextBrowser(this);
    shown_->setObjectName("ResultPage");
    shown_->setAccessibleName(QString::fromStdString(document_.title));
    shown_->setHtml(PageHtml());
    shown_->setMinimumSize(460, 420);
    layout->addWidget(shown_);
    connect(name_, &QLineEdit::textChanged, this, [this] { shown_->setHtml(PageHtml()); });

    auto* buttons = new QDialogButtonBox(this);
#ifdef QUILLFEN_PRINTING
    QPushButton* print =
        buttons->addButton(QString::fromUtf8(Tr("Print...")), QDialogButtonBox::ActionRole);
    print->setObjectName("ResultPrint");
    connect(print, &QPushButton::clicked, this, &ResultDialog::Print);
#endif
    // An action button leaves the dialog open, so the student can correct the name and save again.
    QPushButton* save =
        buttons->addButton(QString::fromUtf8(Tr("Save as PDF...")), QDialogButtonBox::ActionRole);
    save->setObjectName("ResultSave");
    connect(save, &QPushButton::clicked, this, &ResultDialog::Save);
    QPushButton* close =
        buttons->addButton(QString::fromUtf8(Tr("Close")), QDialogButtonBox::RejectRole);
    close->setObjectName("ResultClose");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    name_->setFocus();
}

// Needs name_ to be set. An empty name or an empty list still gives a whole page, with the caption
// or heading and no rows.
QString ResultDialog::PageHtml() const {
    QString html = "<h2>" + Html(document_.title) + " &ndash; " + kMainCaption + "</h2>";
    html +=
        "<p><b>" + Html(document_.nameCaption) + "</b> " + name_->text().toHtmlEscaped() + "</p>";
    html += "<table cellspacing='0' cellpadding='4'>";
    for (const auto& [caption, value] : document_.facts)
        html += "<tr><td><b>" + Html(caption) + "</b></td><td>" + Html(value) + "</td></tr>";
    html += "</table><h3>" + Html(document_.problemsHeading) + "</h3>";
    html += "<table cellspacing='0' cellpadding='4'>";
    for (const ResultDocument::Line& line : document_.problems)
        html += "<tr><td align='right'>" + Html(line.number) + "</td><td>" + Html(line.equation) +
                "</td><td>" + Html(line.answer) + "</td><td>" + Html(line.judgement) + "</td></tr>";
    return html + "</table>";
}

bool ResultDialog::SaveTo(const QString& path) const {
    QFile file(path);
    // An existing file is emptied here, before anything is drawn.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    {
        // The block ends the writer before the file's error and size are read below.
        QPdfWriter writer(&file);
        // Margins of 18 mm leave 174 by 261 mm of an A4 sheet of 210 by 297 mm.
        writer.setPageLayout(QPageLayout(PaperOfTheCountry(), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(document_.title));
        writer.setCreator(kMainCaption);
        QTextDocument page;
        page.setDefaultFont(PrintFont());
        page.setHtml(PageHtml());
        // With no page size set on the document, Qt lays it out for the writer's page and carries
        // a long list of problems on to further pages.
        page.print(&writer);
    }
    return file.error() == QFileDevice::NoError && file.size() > 0;
}

void ResultDialog::Save() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(this, QString::fromUtf8(Tr("Save as PDF...")),
                                     folder + "/quillfen1-result.pdf", "PDF (*.pdf)");
    // An empty path means the student cancelled, which is no failure and gets no warning.
    if (path.isEmpty()) return;
    if (!SaveTo(path)) {
        QMessageBox::warning(this, kAppTitle,
                             QString::fromStdString(TrFill("The result could not be saved in {1}.",
                                                           {path.toStdString()})));
    }
}

// Built without QUILLFEN_PRINTING this does nothing, and the constructor then adds no button that
// leads here.
void ResultDialog::Print() {
#ifdef QUILLFEN_PRINTING
    QPrinter printer;
    // Set before the dialog opens, so that it is the starting choice there.
    printer.setPageSize(PaperOfTheCountry());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QTextDocument page;
    page.setDefaultFont(PrintFont());
    page.setHtml(PageHtml());
    page.print(&printer);
#endif
}

}  // namespace quillfen::qt

// Every translated text fits its control in the fonts the program uses, on
// every screen and in every message box: a caption, button or option text is
// never cut off and a label's text never runs past its box. Where the English
// text itself overflows by design, the translation may not overflow more.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <map>

#include "app/application.h"
#include "help/about.h"
#include "i18n/language.h"
#include "i18n/translate.h"
#include "practice/practice_screen.h"
#include "practice/type1.h"
#include "practice/type2.h"
#include "practice/type3.h"
#include "practice/type4.h"
#include "shell/form.h"
#include "shell/qt/form_view.h"

using quillfen::qt::Application;
using quillfen::qt::FormView;

namespace {

// The screens as the student opens them: menu commands from the start.
const std::vector<std::vector<const char*>> kOpenings = {
    {},
    {"mnuType1"},
    {"mnuType2"},
    {"mnuType3"},
    {"mnuType4"},
    {"mnuType1", "mnuHelp1"},
    {"mnuType2", "mnuHelp1"},
    {"mnuType3", "mnuHelp1"},
    {"mnuType4", "mnuHelp1"},
    {"mnuGen"},
    {"mnuSolution"},
    {"mnuAbout"},
};

// With QUILLFEN_SCREENSHOTS set to a folder, a picture of the screen in front
// is left in its subfolder of the language, for a person to look at.
void SaveScreenshot(Application& app) {
    const QString folder = qEnvironmentVariable("QUILLFEN_SCREENSHOTS");
    if (folder.isEmpty() || quillfen::LanguageInUse() == "en") return;
    const QString language = QString::fromStdString(quillfen::LanguageInUse());
    QMdiSubWindow* front = app.View().Area()->activeSubWindow();
    auto* view = front ? front->findChild<FormView*>() : nullptr;
    if (!view) return;
    app.View().resize(1024, 640);
    QCoreApplication::processEvents();
    QDir().mkpath(folder + "/" + language);
    app.View().grab().save(
        QString("%1/%2/%3.png")
            .arg(folder, language, QString::fromStdString(view->Model()->Name())));
}

// How far a text runs past its control: width and height in pixels, 0 when it
// fits.
struct Overflow {
    int width = 0;
    int height = 0;
};

Overflow Past(QSize needed, QSize room) {
    return {std::max(0, needed.width() - room.width()),
            std::max(0, needed.height() - room.height())};
}

// The room a text needs in a control like this one, in its font.
Overflow Measure(QWidget* widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            return Past(needed.size(), room.size());
        }
        return Past(metrics.boundingRect(QRect(), 0, text).size(), room.size());
    }
    if (qobject_cast<QRadioButton*>(widget)) {
        QRadioButton probe(text);
        probe.setFont(widget->font());
        return Past(probe.sizeHint(), widget->size());
    }
    if (qobject_cast<QPushButton*>(widget)) {
        // Buttons are as wide as their design; only the text must fit.
        const QFontMetrics metrics(widget->font());
        const int margins = 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin);
        QString shown = text;
        shown.remove('&');
        return Past(QSize(metrics.horizontalAdvance(shown) + margins, metrics.height()),
                    widget->size());
    }
    if (qobject_cast<QGroupBox*>(widget)) {
        QGroupBox probe(text);
        probe.setFont(widget->font());
        return {std::max(0, probe.minimumSizeHint().width() - widget->width()), 0};
    }
    return {};
}

using Measures = std::map<QString, Overflow>;  // by screen/control, with its text

// Every control with a text on every screen, in the language in use.
Measures MeasureScreens() {
    Measures found;
    for (const auto& opening : kOpenings) {
        Application app;
        for (const char* command : opening) {
            auto* action = app.View().menuBar()->findChild<QAction*>(command);
            if (!action) qFatal("no menu command %s", command);
            action->trigger();
        }
        SaveScreenshot(app);
        for (FormView* view : app.View().findChildren<FormView*>()) {
            const quillfen::Form* form = view->Model();
            for (const quillfen::Control& control : form->Controls()) {
                if (control.text.empty()) continue;
                auto* widget = view->findChild<QWidget*>(QString::fromStdString(control.name));
                if (!widget) continue;
                const QString text = QString::fromStdString(control.text);
                found[QString::fromStdString(form->Name() + "/" + control.name)] =
                    Measure(widget, text);
            }
        }
    }
    return found;
}

// The message boxes: every text one can show, as the Qt host shows it.
Measures MeasureMessages() {
    namespace m = quillfen::messages;
    Measures found;
    for (const char* english :
         {m::kOtherSide, m::kSelectOperation, m::kWillNotHelp, m::kCorrect, m::kWrong, m::kTooLarge,
          quillfen::kSysInfoUnavailable, quillfen::Type1Screen::kTraits.zeroMessage,
          quillfen::Type2Screen::kTraits.zeroMessage, quillfen::Type3Screen::kTraits.zeroMessage,
          quillfen::Type4Screen::kTraits.zeroMessage}) {
        QMessageBox box(QMessageBox::NoIcon, "Quillfen1", QString::fromUtf8(quillfen::Tr(english)),
                        QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QString::fromUtf8(quillfen::Tr("OK")));
        box.show();
        QCoreApplication::processEvents();
        auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        Overflow overflow = Measure(label, label->text());
        // A box no wider than the smallest main window the screens are designed for.
        overflow.width += std::max(0, box.width() - 800);
        found[english] = overflow;
        box.hide();
    }
    return found;
}

Measures MeasureAll() {
    Measures all = MeasureScreens();
    all.merge(MeasureMessages());
    return all;
}

}  // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTranslationFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        for (std::string_view language : quillfen::kShippedLanguages)
            QTest::addRow("%s", std::string(language).c_str()) << QString(language.data());
    }

    void everyTranslationFitsItsControl() {
        QFETCH(QString, language);
        QVERIFY(quillfen::UseLanguage("en", QUILLFEN_CATALOGUE_PREFIX));
        const Measures english = MeasureAll();
        QVERIFY(quillfen::UseLanguage(language.toStdString(), QUILLFEN_CATALOGUE_PREFIX));
        const Measures translated = MeasureAll();
        quillfen::UseLanguage("en", QUILLFEN_CATALOGUE_PREFIX);
        QCOMPARE(translated.size(), english.size());
        QStringList cut;
        for (const auto& [control, overflow] : translated) {
            const Overflow allowed = english.at(control);
            if (overflow.width > allowed.width || overflow.height > allowed.height)
                cut << QString("%1 by %2x%3 px")
                           .arg(control)
                           .arg(overflow.width)
                           .arg(overflow.height);
        }
        QVERIFY2(cut.isEmpty(), qPrintable("does not fit: " + cut.join("; ")));
        // Enough controls were measured to cover every screen.
        QVERIFY2(english.size() > 150, qPrintable(QString::number(english.size())));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fit_test.moc"

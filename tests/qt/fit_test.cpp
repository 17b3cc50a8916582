// Every translated text fits its control in the fonts the program uses, on
// every screen and in every message box: a caption, button or option text is
// never cut off and a label's text never runs past its box, and the control's
// own font has a glyph for every character of it (Cyrillic as well as Latin
// with its accents). Where the English text itself overflows by design, the
// translation may not overflow more.
// The same texts fit the compact layouts for phones as well, a practice
// screen's equation with a problem drawn from the largest range.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QtTest>
#include <map>
#include <vector>

#include "desktop/application.h"
#include "desktop/form_view.h"
#include "desktop/qt_layout.h"
#include "help/about.h"
#include "i18n/language.h"
#include "i18n/translate.h"
#include "practice/practice_screen.h"
#include "practice/type1.h"
#include "practice/type2.h"
#include "practice/type3.h"
#include "practice/type4.h"
#include "program/screen_layouts.h"
#include "shell/form.h"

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
void SaveScreenshot(Application& app, const QString& suffix = QString()) {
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
        QString("%1/%2/%3%4.png")
            .arg(folder, language, QString::fromStdString(view->Model()->Name()), suffix));
}

// How far a text runs past its control: width and height in pixels, 0 when it
// fits; and the characters of the text that the control's font has no glyph
// for, which another font would draw in its own size.
struct Overflow {
    int width = 0;
    int height = 0;
    QString unprintable;
};

Overflow Past(QSize needed, QSize room) {
    return {std::max(0, needed.width() - room.width()),
            std::max(0, needed.height() - room.height()),
            {}};
}

QString Unprintable(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (c >= 0x20 && !face.supportsCharacter(c) && !missing.contains(character))
            missing += character;
    }
    return missing;
}

// The room a text needs in a control like this one, in its font.
Overflow MeasureRoom(QWidget* widget, const QString& text) {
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
        return {std::max(0, probe.minimumSizeHint().width() - widget->width()), 0, {}};
    }
    return {};
}

Overflow Measure(QWidget* widget, const QString& text) {
    Overflow overflow = MeasureRoom(widget, text);
    overflow.unprintable = Unprintable(widget->font(), text);
    return overflow;
}

using Measures = std::map<QString, Overflow>;  // by screen/control, with its text

// Dresses a widget as the compact layout places it: its font, its size (a
// full-width control as wide as the compact screen, one whose size follows its
// text as wide as the rest of the line and as high as it needs) and wrapping.
void DressCompact(QWidget* widget, const quillfen::ControlLayout& layout) {
    QRect geometry = quillfen::qt::ToQt(layout.geometry);
    if (layout.fullWidth)
        geometry = QRect(0, geometry.y(), quillfen::kCompactWidth, geometry.height());
    if (layout.autoSize) geometry.setSize(QSize(quillfen::kCompactWidth - geometry.x(), 100000));
    widget->setFont(quillfen::qt::FontOf(layout));
    widget->setGeometry(geometry);
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setWordWrap(layout.wordWrap);
}

// The texts of the screens open in front of the student, each in the control
// the compact layout gives it. A practice screen shows a problem drawn from
// its largest range, so that its equation holds numbers.
void MeasureCompact(const std::vector<FormView*>& views, Measures& found) {
    for (FormView* view : views) {
        const quillfen::Form* form = view->Model();
        if (dynamic_cast<const quillfen::PracticeScreen*>(form)) {
            view->findChild<QRadioButton*>("Option8")->click();
            view->findChild<QPushButton*>("cmdNextProblem")->click();
            QCoreApplication::processEvents();
        }
    }
    for (FormView* view : views) {
        const quillfen::Form* form = view->Model();
        const quillfen::ScreenLayout* compact = quillfen::CompactLayoutFor(form->Name());
        if (!compact) continue;
        for (const quillfen::ControlLayout& layout : compact->controls) {
            const quillfen::Control* control = form->Find(layout.name);
            auto* widget = view->findChild<QWidget*>(layout.name);
            if (!control || !widget || control->text.empty()) continue;
            DressCompact(widget, layout);
            found[QString::fromStdString("compact/" + form->Name() + "/" + control->name)] =
                Measure(widget, QString::fromStdString(control->text));
        }
    }
}

// Every control with a text on every screen, in the language in use; then,
// under "compact/", the same in the compact layouts.
// Every control with a text on a screen, under PREFIX and the screen's name.
void MeasureForm(const FormView* view, const std::string& prefix, Measures& found) {
    const quillfen::Form* form = view->Model();
    for (const quillfen::Control& control : form->Controls()) {
        if (control.text.empty()) continue;
        auto* widget = view->findChild<QWidget*>(QString::fromStdString(control.name));
        if (!widget) continue;
        found[QString::fromStdString(prefix + form->Name() + "/" + control.name)] =
            Measure(widget, QString::fromStdString(control.text));
    }
}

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
        const QList<FormView*> views = app.View().findChildren<FormView*>();
        for (FormView* view : views) MeasureForm(view, "", found);
        MeasureCompact({views.begin(), views.end()}, found);
    }
    return found;
}

// Each practice screen after a step that leaves fractions in its equation,
// where the student's language writes them with its decimal separator (and,
// with the comma, a 0 before a bare fraction): a draw, an operation and the
// number typed on both sides (a point, which every language reads).
struct FractionalStep {
    const char* menu;
    const char* screen;
    std::vector<double> draw;
    const char* option;
    const char* number;
};
const std::vector<FractionalStep> kFractionalSteps = {
    {"mnuType1", "frmType1", {0.35, 0.55, 0.1, 0.1}, "Option2", "2.5"},    // x + 5 = 7 - 2.5
    {"mnuType2", "frmType2", {0.2, 0.9, 0.1, 0.1}, "Option4", "3"},        // 4x = 44 / 3
    {"mnuType3", "frmtype3", {0.2, 0.15, 0.1, 0.1}, "Option3", "2.5"},     // x/4 = 3 * 2.5
    {"mnuType4", "frmtype4A", {0.3, 0.0, 0.5, 0.1, 0.1}, "Option4", "2"},  // 5x + 10 = 35 / 2
};

Measures MeasureFractions() {
    Measures found;
    for (const FractionalStep& step : kFractionalSteps) {
        Application app;
        app.View().menuBar()->findChild<QAction*>(step.menu)->trigger();
        for (double r : step.draw) app.Model().QueueRandom(r);
        QMdiSubWindow* front = app.View().Area()->activeSubWindow();
        auto* view = front ? front->findChild<FormView*>() : nullptr;
        if (!view) qFatal("no practice screen for %s", step.menu);
        view->findChild<QPushButton*>("cmdNextProblem")->click();
        view->findChild<QRadioButton*>(step.option)->click();
        for (const char* field : {"Text4", "Text5"})
            QTest::keyClicks(view->findChild<QLineEdit*>(field), step.number);
        view->findChild<QPushButton*>("cmdDo")->click();
        QCoreApplication::processEvents();
        MeasureForm(view, "fractional/", found);
        SaveScreenshot(app, "-fractional");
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

// The notices of reading aloud, shown over the smallest main window the
// screens are designed for and over one a student made narrow: each within
// the window, its text within it.
Measures MeasureNotices() {
    using quillfen::Tr;
    const std::string language = Tr(quillfen::LanguageEnglishName(quillfen::LanguageInUse()));
    const std::vector<std::pair<QString, std::string>> notices = {
        {"on", Tr("Read aloud on")},
        {"off", Tr("Read aloud off")},
        {"no voice", quillfen::TrFill("No voice for {1} is installed on this device.", {language})},
    };
    Measures found;
    Application app;
    app.View().show();
    for (const int width : {800, 360})
        for (const auto& [name, text] : notices) {
            app.View().resize(width, 560);
            QCoreApplication::processEvents();
            app.TheHost().ShowNotice(text);
            auto* notice = app.View().findChild<QLabel*>("QuillfenNotice");
            if (!notice) qFatal("no notice shown");
            Overflow overflow = Measure(notice, notice->text());
            const QRect place = notice->geometry();
            overflow.width +=
                std::max(0, place.right() - app.View().rect().right()) + std::max(0, -place.left());
            found[QString("notice/%1/%2").arg(width).arg(name)] = overflow;
        }
    return found;
}

Measures MeasureAll() {
    Measures all = MeasureScreens();
    all.merge(MeasureMessages());
    all.merge(MeasureNotices());
    all.merge(MeasureFractions());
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
        // A compact control may cut a text only as far as the desktop cuts
        // the English one by design (a fraction bar lower than its font),
        // in English as in the translation.
        auto compactAllowance = [&](const QString& control) {
            if (!control.startsWith("compact/")) return Overflow{};
            const auto desktop = english.find(control.mid(QString("compact/").size()));
            return desktop == english.end() ? Overflow{} : desktop->second;
        };
        // A notice fits in every language, English too.
        auto mustFit = [](const QString& control) {
            return control.startsWith("compact/") || control.startsWith("notice/");
        };
        for (const auto& [control, overflow] : english) {
            if (!mustFit(control)) continue;
            const Overflow allowed = compactAllowance(control);
            if (overflow.width > allowed.width || overflow.height > allowed.height)
                cut << QString("%1 in English by %2x%3 px")
                           .arg(control)
                           .arg(overflow.width)
                           .arg(overflow.height);
        }
        for (const auto& [control, overflow] : translated) {
            const Overflow allowed =
                mustFit(control) ? compactAllowance(control) : english.at(control);
            if (overflow.width > allowed.width || overflow.height > allowed.height)
                cut << QString("%1 by %2x%3 px")
                           .arg(control)
                           .arg(overflow.width)
                           .arg(overflow.height);
            if (!overflow.unprintable.isEmpty())
                cut << QString("%1 has no glyph for '%2'").arg(control, overflow.unprintable);
        }
        QVERIFY2(cut.isEmpty(), qPrintable("does not fit or show: " + cut.join("; ")));
        // Enough controls were measured to cover every screen, in both layouts.
        QVERIFY2(english.size() > 150, qPrintable(QString::number(english.size())));
        QSet<QString> compactScreens;
        for (const auto& [control, overflow] : english)
            if (control.startsWith("compact/")) compactScreens << control.section('/', 1, 1);
        QCOMPARE(compactScreens.size(), qsizetype(kOpenings.size()));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fit_test.moc"

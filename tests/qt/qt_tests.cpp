// What only the Qt layer shows: the menu bar and its swap, the MDI area and its
// maximised children, message boxes, fonts and colours, and that real widgets
// reach the screen models.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <random>

#include "desktop/application.h"
#include "desktop/form_view.h"
#include "desktop/qt_host.h"
#include "desktop/result_dialog.h"
#include "engine/drill.h"
#include "shell/command_words.h"

using quillfen::qt::Application;
using quillfen::qt::FormView;

namespace {

// Runs the whole desktop program on real widgets and checks what the Qt layer adds to the screen
// models. A typical test builds an Application, opens a screen with TriggerMenu, finds widgets
// with Control, acts on them through QTest and compares both widgets and model. A message box
// holds up the click that opened it until it is answered, so the answer is queued on a timer
// beforehand, as AnswerNextMessage does. One QApplication serves all tests, so those that change
// the style or the default locale set it back.
QStringList MenuCaptions(QMainWindow& window) {
    QStringList captions;
    for (QAction* action : window.menuBar()->actions()) captions << action->text();
    return captions;
}

// Finds the command by object name at any depth, so the items inside the Help menu are triggered
// without opening it. A failed QVERIFY2 in a helper leaves only the helper; the test that called
// it runs on, marked as failed.
void TriggerMenu(QMainWindow& window, const QString& name) {
    auto* action = window.menuBar()->findChild<QAction*>(name);
    QVERIFY2(action, qPrintable("no menu command " + name));
    action->trigger();
}

// Clicks a command of the menu bar with the mouse, where the bar shows it.
void ClickMenuBar(QMainWindow& window, const QString& name) {
    QMenuBar* bar = window.menuBar();
    QAction* action = bar->findChild<QAction*>(name);
    QVERIFY2(action, qPrintable("no menu command " + name));
    // Only a command that stands on the bar itself has a place there; an item inside the Help menu
    // has none and fails the check below.
    const QRect place = bar->actionGeometry(action);
    QVERIFY2(place.isValid(), qPrintable(name + " is not on the menu bar"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
}

// Chooses a command of the menu bar from the keyboard: F10, the arrow keys
// to it, and Enter.
void ChooseFromMenuBarByKeyboard(QMainWindow& window, const QString& name) {
    QMenuBar* bar = window.menuBar();
    // QTest sends a key straight to the widget it is given, so while a menu is open the key must
    // go to that popup. This is asked again for each key, because the Right key can open or close
    // one.
    const auto keysGoTo = [bar] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : static_cast<QWidget*>(bar);
    };
    // Keys reach the active window only; a student whose window lost the
    // activation (the offscreen platform may leave none active after a box
    // closes) clicks it first.
    if (!window.isActiveWindow()) window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    // The limit turns a command that cannot be reached into a failure instead of an endless loop;
    // the longer of the two bars has seven entries. The check comes before the key, so a command
    // already highlighted needs no step.
    for (int step = 0; step < 12; ++step) {
        if (bar->activeAction() && bar->activeAction()->objectName() == name) break;
        QTest::keyClick(keysGoTo(), Qt::Key_Right);
    }
    QVERIFY2(bar->activeAction() && bar->activeAction()->objectName() == name,
             qPrintable("the arrow keys do not reach " + name));
    QTest::keyClick(keysGoTo(), Qt::Key_Return);
}

// Returns null when the screen is not open or has no widget of that name and type. Tests that
// dereference the result directly rely on both being there.
template <typename T>
T* Control(Application& app, const char* screen, const char* name) {
    auto* view = app.View().ViewOf(screen);
    return view ? view->findChild<T*>(name) : nullptr;
}

// What a message box showed, read while it is up, then answered with OK.
struct SeenMessage {
    QString title, text;
    int buttons = 0;
    // This and okHasIcon start as the opposite of what the tests expect, so a box that never
    // appeared fails the comparison instead of passing it.
    QMessageBox::Icon icon = QMessageBox::Information;
    bool okHasIcon = true;
};

// Call this just before the action that opens the box: the timer then fires inside the box's own
// event loop. It fires once, and does nothing if no message box is up by then. The caller's seen
// is written through a reference, so it must still exist at that moment.
void AnswerNextMessage(SeenMessage& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Everything is read before the click on OK, which ends the box.
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.icon = box->icon();
        seen.okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        box->button(QMessageBox::Ok)->click();
    });
}

// With QUILLFEN_SCREENSHOTS set to a folder, the tests leave pictures of the
// screens they built there, for a person to look at.
void SaveScreenshot(Application& app, const std::string& name) {
    const QString folder = qEnvironmentVariable("QUILLFEN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    // A fixed size makes the pictures comparable, and the events are run so that the layout has
    // settled before the grab. The window keeps this size afterwards.
    app.View().resize(1024, 600);
    QCoreApplication::processEvents();
    app.View().grab().save(folder + "/" + QString::fromStdString(name));
}

}  // namespace

class QtLayerTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheMainMenuAndTheWelcomeScreen() {
        Application app;
        QCOMPARE(app.View().windowTitle(), QString("Quillfen 1"));
        // Captions are compared exactly, with the blank that ends "Type 1 " and "Type 2 ".
        QCOMPARE(MenuCaptions(app.View()),
                 QStringList({"Help", "Type 1 ", "Type 2 ", "Type3", "Type4", "About", "Exit"}));
        auto* help = app.View().menuBar()->findChild<QMenu*>("mnuHelp");
        QVERIFY(help);
        QStringList helpItems;
        for (QAction* action : help->actions()) helpItems << action->text();
        QCOMPARE(helpItems, QStringList({"General", "Solutions"}));

        const auto windows = app.View().Area()->subWindowList();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.front()->windowTitle(), QString("Welcome"));
        QVERIFY(windows.front()->isMaximized());
        // The welcome window offers no close control; the program is left through Exit.
        QVERIFY(!(windows.front()->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // QtTest runs the test of the same name without _data once for each row added here, and the
    // test fetches the columns by name.
    void welcomeScreenLooksAsDesigned_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addRow("title") << "Label3"
                               << "Quillfen 1" << 48.0;
        QTest::addRow("version") << "Label5"
                                 << "Version 3.0" << 22.5;
        QTest::addRow("version line") << "Label2"
                                      << "Version 3.0.0" << 18.0;
        QTest::addRow("maker") << "Label1"
                               << "Marlowick Associates Software" << 14.25;
    }

    void welcomeScreenLooksAsDesigned() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(double, size);
        // A new program for each row, so every label is seen as it is at the start.
        Application app;
        auto* shown = Control<QLabel>(app, "frmWelcome", qPrintable(label));
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->font().pointSizeF(), size);
        QVERIFY(shown->font().bold());
        QVERIFY(shown->font().italic());
        // Times New Roman, or Liberation Serif where it is missing (the test
        // machine installs fonts-liberation).
        const QString face = shown->font().families().front();
        QVERIFY2(face == "Times New Roman" || face == "Liberation Serif", qPrintable(face));
        // The font's own family is only a request. QFontInfo tells which face was really matched,
        // so this fails if another font was quietly put in its place.
        QCOMPARE(QFontInfo(shown->font()).family(), face);
        // The alignment holds vertical flags as well, so only the horizontal one is picked out.
        QCOMPARE(shown->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        auto* screen = app.View().ViewOf("frmWelcome");
        QCOMPARE(screen->palette().color(QPalette::Window), QColor(192, 255, 255));
    }

    // The menu bar belongs to the screen in front, so it must follow every change of the active
    // window: opening, switching and closing.
    void practiceScreenSwapsTheMenuWhileItIsInFront() {
        Application app;
        TriggerMenu(app.View(), "mnuType1");
        QCOMPARE(MenuCaptions(app.View()), QStringList({"Help", "Exit"}));
        auto* area = app.View().Area();
        // The welcome screen stays open behind the practice screen.
        QCOMPARE(area->subWindowList().size(), 2);
        QCOMPARE(area->activeSubWindow()->windowTitle(), QString("Type 1 Equations"));
        QVERIFY(area->activeSubWindow()->isMaximized());

        // The welcome screen brought to the front gives the main menu back, and
        // choosing the open screen again makes no second copy.
        for (QMdiSubWindow* window : area->subWindowList())
            if (window->windowTitle() == "Welcome") area->setActiveSubWindow(window);
        // Seven captions are the main menu; a practice screen has two.
        QCOMPARE(MenuCaptions(app.View()).size(), 7);
        TriggerMenu(app.View(), "mnuType1");
        QCOMPARE(area->subWindowList().size(), 2);

        // Exit on the practice screen closes it and the main menu returns.
        for (QMdiSubWindow* window : area->subWindowList())
            if (window->windowTitle() == "Type 1 Equations") area->setActiveSubWindow(window);
        // Exit acts on the screen in front, which is why Type 1 was brought forward first. With
        // the welcome screen in front the same command would end the program.
        TriggerMenu(app.View(), "mnuExit");
        QCOMPARE(area->subWindowList().size(), 1);
        QCOMPARE(MenuCaptions(app.View()).size(), 7);
        // The welcome screen is in front again, still maximised.
        QMdiSubWindow* welcome = area->subWindowList().front();
        QCOMPARE(area->activeSubWindow(), welcome);
        QVERIFY(welcome->isMaximized());
        QVERIFY(!welcome->isMinimized());
    }

    void closeControlClosesThePracticeScreen() {
        Application app;
        TriggerMenu(app.View(), "mnuType1");
        QMdiSubWindow* type1 = app.View().Area()->activeSubWindow();
        type1->close();
        // Deletions queued by the close are carried out now instead of on a later turn of the
        // event loop, so the window list and the model are read once both have settled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(app.View().Area()->subWindowList().size(), 1);
        // Closing the window must also take the screen out of the model, or the two would no
        // longer match.
        QVERIFY(!app.Model().Window().Flow().Find("frmType1"));
    }

    void type1ScreenColoursAndTypeSizes() {
        Application app;
        TriggerMenu(app.View(), "mnuType1");
        auto* screen = app.View().ViewOf("frmType1");
        QVERIFY(screen);
        // Colours are read from the palettes, not from drawn pixels, so the result does not hang
        // on how a style paints.
        QCOMPARE(screen->palette().color(QPalette::Window), QColor(255, 192, 192));
        auto* panel = Control<QLabel>(app, "frmType1", "Label18");
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(192, 255, 255));
        auto* x = Control<QLabel>(app, "frmType1", "Label2");
        QCOMPARE(x->font().pointSizeF(), 13.5);
        QVERIFY(x->font().bold());
        QCOMPARE(Control<QLabel>(app, "frmType1", "Label16")->palette().color(QPalette::Window),
                 QColor(255, 255, 192));
        QCOMPARE(Control<QPushButton>(app, "frmType1", "cmdDo")->font().pointSizeF(), 8.25);
        QCOMPARE(Control<QLabel>(app, "frmType1", "Label17")->font().pointSizeF(), 12.0);
        QCOMPARE(Control<QLineEdit>(app, "frmType1", "Text4")->palette().color(QPalette::Base),
                 QColor(255, 255, 255));
        QCOMPARE(Control<QGroupBox>(app, "frmType1", "Frame2")->title(), QString("Number Range"));
        // The score panel and the hidden equation fields are not shown.
        QVERIFY(!Control<QLabel>(app, "frmType1", "Label6")->isVisibleTo(screen));
        // isVisibleTo asks whether the control would show together with its screen, so a field
        // hidden on purpose is told apart from one whose window is not up.
        QVERIFY(!Control<QLineEdit>(app, "frmType1", "Text2")->isVisibleTo(screen));
    }

    // Takes one problem from the draw to the judgement with mouse and keys, checking at each stage
    // that the click reached the model and that the model's answer came back to the widgets.
    void widgetsReachTheModelAndShowItsAnswer() {
        Application app;
        TriggerMenu(app.View(), "mnuType1");
        // Queued in the order the draw takes them: constant, right-hand side, then two values that
        // here leave both numbers positive, giving x + 5 = 7.
        app.Model().QueueRandom(0.35);  // 5
        app.Model().QueueRandom(0.55);  // 7
        app.Model().QueueRandom(0.1);
        app.Model().QueueRandom(0.1);
        auto* next = Control<QPushButton>(app, "frmType1", "cmdNextProblem");
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(Control<QLabel>(app, "frmType1", "Label4")->text(), QString("+ 5"));
        // Next Problem is off while a problem is open, and the focus has moved to the left field
        // so that the student can type at once.
        QVERIFY(!next->isEnabled());
        QCOMPARE(app.View().focusWidget(), Control<QLineEdit>(app, "frmType1", "Text4"));

        QTest::keyClicks(Control<QLineEdit>(app, "frmType1", "Text4"), "5");
        QTest::keyClicks(Control<QLineEdit>(app, "frmType1", "Text5"), "5");
        auto* subtract = Control<QRadioButton>(app, "frmType1", "Option2");
        QTest::mouseClick(subtract, Qt::LeftButton);
        QVERIFY(subtract->isChecked());
        QTest::mouseClick(Control<QPushButton>(app, "frmType1", "cmdDo"), Qt::LeftButton);
        // 7 - 5 = 2, shown with its sign, as this display writes a solved equation.
        QCOMPARE(Control<QLabel>(app, "frmType1", "Label5")->text(), QString("+  2"));

        // The message box: application title, one OK button, no icon; the
        // answer display is shown while it is up.
        SeenMessage seen;
        bool answerShown = false;
        // Queued ahead of AnswerNextMessage, so it looks at the answer display while the box is
        // still open. The other way round, the box would have been answered already.
        QTimer::singleShot(
            0, [&] { answerShown = Control<QLabel>(app, "frmType1", "Label16")->isVisible(); });
        AnswerNextMessage(seen);
        // Returns only after the timer has answered the box, so seen is filled in on the next
        // line.
        QTest::mouseClick(Control<QPushButton>(app, "frmType1", "cmdCheck"), Qt::LeftButton);
        QCOMPARE(seen.title, QString("Quillfen1"));
        QCOMPARE(seen.text, QString("          Correct Answer          "));
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QVERIFY(!seen.okHasIcon);  // a plain OK, whatever the style puts on dialog buttons
        QVERIFY(answerShown);
        // The screen behind is active again, with its focus.
        QTRY_COMPARE(QApplication::activeWindow(), &app.View());
        QVERIFY(app.View().focusWidget());
        QVERIFY(app.View().ViewOf("frmType1")->isAncestorOf(app.View().focusWidget()));
        // The answer shows only while the box is up and is hidden again with it.
        QVERIFY(!Control<QLabel>(app, "frmType1", "Label16")->isVisible());
        // The count in the drill and the label below must agree, although the score panel is
        // hidden outside a test.
        QCOMPARE(app.Model().TheDrill().State().RightCount, 1);
        QCOMPARE(Control<QLabel>(app, "frmType1", "Label8")->text(), QString(" 1"));
    }

    void refusedOptionEndsUnselected() {
        Application app;
        TriggerMenu(app.View(), "mnuType1");
        auto* add = Control<QRadioButton>(app, "frmType1", "Option1");
        // Add is chosen first, so that the test can see the refusal clear this earlier choice too,
        // not merely fail to select Option3.
        QTest::mouseClick(add, Qt::LeftButton);
        SeenMessage seen;
        AnswerNextMessage(seen);
        QTest::mouseClick(Control<QRadioButton>(app, "frmType1", "Option3"), Qt::LeftButton);
        QCOMPARE(seen.text, QString("This operation will not help."));
        QVERIFY(!add->isChecked());
        QVERIFY(!Control<QRadioButton>(app, "frmType1", "Option3")->isChecked());
    }

    void unitFractionShowsAsXOverItsDenominator() {
        // 2x + 4 = 10 divided by 4: x over 2 with Divide's bar, on the Type 4
        // screen's own panel colour.
        Application app;
        TriggerMenu(app.View(), "mnuType4");
        // The first draw gives the coefficient 2, the next two are multiples of it, 2 * 2 = 4 and
        // 2 * 5 = 10, and the last two leave the signs positive.
        for (double r : {0.0, 0.0, 0.3, 0.1, 0.1}) app.Model().QueueRandom(r);
        QTest::mouseClick(Control<QPushButton>(app, "frmtype4A", "cmdNextProblem"), Qt::LeftButton);
        QTest::keyClicks(Control<QLineEdit>(app, "frmtype4A", "Text4"), "4");
        QTest::keyClicks(Control<QLineEdit>(app, "frmtype4A", "Text5"), "4");
        // An option takes a click anywhere in its box, also beside its short caption.
        QTest::mouseClick(Control<QRadioButton>(app, "frmtype4A", "Option4"), Qt::LeftButton, {},
                          QPoint(100, 11));
        QTest::mouseClick(Control<QPushButton>(app, "frmtype4A", "cmdDo"), Qt::LeftButton);
        // 2/4 is the unit fraction 1/2, so the 2 stands as a denominator under the bar and the
        // constant becomes 4/4 = 1.
        QCOMPARE(Control<QLabel>(app, "frmtype4A", "Label17")->text(), QString(" 2"));
        QCOMPARE(Control<QLabel>(app, "frmtype4A", "Label18")->text(), QString("-------"));
        QCOMPARE(Control<QLabel>(app, "frmtype4A", "Label4")->text(), QString("+ 1"));
        QCOMPARE(Control<QLabel>(app, "frmtype4A", "Label1")->palette().color(QPalette::Window),
                 QColor(255, 192, 128));
        QCOMPARE(app.View().ViewOf("frmtype4A")->palette().color(QPalette::Window),
                 QColor(192, 255, 192));
        SaveScreenshot(app, "type4-unit-fraction.png");
    }

    void eachPracticeScreenHasItsCaptionAndColour_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        // The Test Me button has a different name from screen to screen, so each row carries its
        // own.
        QTest::addColumn<QString>("testMe");
        QTest::addRow("type 1") << "mnuType1"
                                << "frmType1"
                                << "Type 1 Equations" << QColor(255, 192, 192) << "Command2";
        QTest::addRow("type 2") << "mnuType2"
                                << "frmType2"
                                << "Type 2 Equations" << QColor(255, 224, 192) << "Command3";
        QTest::addRow("type 3") << "mnuType3"
                                << "frmtype3"
                                << "Type 3 Equations" << QColor(255, 255, 192) << "Command1";
        QTest::addRow("type 4") << "mnuType4"
                                << "frmtype4A"
                                << "Type 4 Equations" << QColor(192, 255, 192) << "Command2";
    }

    void eachPracticeScreenHasItsCaptionAndColour() {
        QFETCH(QString, menu);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QString, testMe);
        Application app;
        TriggerMenu(app.View(), menu);
        QMdiSubWindow* window = app.View().Area()->activeSubWindow();
        QCOMPARE(window->windowTitle(), caption);
        // Opened maximised, like the welcome screen it covers.
        QVERIFY(window->isMaximized());
        QCOMPARE(MenuCaptions(app.View()), QStringList({"Help", "Exit"}));
        auto* view = app.View().ViewOf(screen.toStdString());
        QCOMPARE(view->palette().color(QPalette::Window), colour);
        auto* button = view->findChild<QPushButton*>(testMe);
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Test Me"));
        // Named after the screen, so the rows do not overwrite each other's pictures.
        SaveScreenshot(app, (screen + ".png").toStdString());
    }

    void helpScreenLiesInFrontAndItsExitLeavesThePractice() {
        Application app;
        TriggerMenu(app.View(), "mnuType2");
        TriggerMenu(app.View(), "mnuHelp1");
        QMdiSubWindow* help = app.View().Area()->activeSubWindow();
        // The Help command opens the help that belongs to the practice screen in front: Type 2
        // leads to Help 2.
        QCOMPARE(help->windowTitle(), QString("Help 2"));
        QCOMPARE(MenuCaptions(app.View()), QStringList({"Exit"}));
        // Shown maximised, as the practice screen in front of which it opened.
        QVERIFY(help->isMaximized());
        auto* example = Control<QLabel>(app, "frmHelp2", "Label7");
        QCOMPARE(example->palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(example->text().startsWith("Problem:"));
        // The text may break its lines, but no carriage return may reach the label.
        QVERIFY(!example->text().contains('\r'));
        QCOMPARE(Control<QLabel>(app, "frmHelp2", "Label1")->font().pointSizeF(), 13.5);
        QCOMPARE(Control<QLabel>(app, "frmHelp2", "Label3")->font().pointSizeF(), 12.0);
        QVERIFY(Control<QLabel>(app, "frmHelp2", "Label3")->wordWrap());
        QCOMPARE(app.View().ViewOf("frmHelp2")->palette().color(QPalette::Window),
                 QColor(Qt::white));
        SaveScreenshot(app, "frmHelp2.png");
        // With the help in front, Exit closes only the help, and the practice screen comes back
        // with its own menu.
        TriggerMenu(app.View(), "mnuExit");
        QCOMPARE(app.View().Area()->activeSubWindow()->windowTitle(), QString("Type 2 Equations"));
        QCOMPARE(MenuCaptions(app.View()), QStringList({"Help", "Exit"}));
    }

    void linkLabelsLookLikeLinksAndFitTheirText() {
        Application app;
        TriggerMenu(app.View(), "mnuGen");
        auto* link = Control<QLabel>(app, "frmhelp", "lblLink");
        QVERIFY(link);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        // The place comes from the design, while the size is whatever the text needs in its font,
        // which is what the next line compares.
        QCOMPARE(link->pos(), QPoint(336, 120));
        QCOMPARE(link->size(), link->sizeHint());
        QVERIFY(Control<QLabel>(app, "frmhelp", "Label6")->font().italic());
        QVERIFY(app.View().Area()->activeSubWindow()->isMaximized());
        SaveScreenshot(app, "frmhelp.png");
    }

    void aboutBoxHasAFixedSizeAndNoCloseControl() {
        Application app;
        TriggerMenu(app.View(), "mnuAbout");
        QMdiSubWindow* about = app.View().Area()->activeSubWindow();
        QCOMPARE(about->windowTitle(), QString("About Quillfen1"));
        QVERIFY(!about->isMaximized());
        // Neither close nor maximise is offered; the box is left with its OK button.
        QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        auto* view = app.View().ViewOf("frmAbout");
        // Equal smallest and largest sizes are what keep the box from being resized.
        QCOMPARE(view->minimumSize(), QSize(391, 275));
        QCOMPARE(view->maximumSize(), QSize(391, 275));
        QVERIFY(!Control<QLabel>(app, "frmAbout", "picIcon")->pixmap().isNull());
        auto* sysInfo = Control<QPushButton>(app, "frmAbout", "cmdSysInfo");
        QCOMPARE(sysInfo->text(), QString("&System Info..."));
        QCOMPARE(app.View().Area()->subWindowList().size(), 1);  // the welcome screen is closed
        // It opens centred in the workspace.
        const QPoint middle = app.View().Area()->viewport()->rect().center();
        // Two pixels of play in all, across and down together, because halving odd sizes rounds
        // the centres.
        QVERIFY2((about->geometry().center() - middle).manhattanLength() <= 2,
                 qPrintable(QString("about box centre (%1, %2), workspace centre (%3, %4)")
                                .arg(about->geometry().center().x())
                                .arg(about->geometry().center().y())
                                .arg(middle.x())
                                .arg(middle.y())));
        SaveScreenshot(app, "frmAbout.png");
        QTest::mouseClick(Control<QPushButton>(app, "frmAbout", "cmdOK"), Qt::LeftButton);
        // The welcome screen was closed when About opened, and it must be back once the box is
        // answered.
        QCOMPARE(app.View().Area()->activeSubWindow()->windowTitle(), QString("Welcome"));

        // Opened while a maximised practice screen lies behind it, it keeps
        // its own size.
        TriggerMenu(app.View(), "mnuType1");
        // About stands on the main menu only, so the welcome screen has to be in front before it
        // can be chosen.
        for (QMdiSubWindow* window : app.View().Area()->subWindowList())
            if (window->windowTitle() == "Welcome") app.View().Area()->setActiveSubWindow(window);
        TriggerMenu(app.View(), "mnuAbout");
        // Fetched again, because the first about window went with the click on OK.
        about = app.View().Area()->activeSubWindow();
        QCOMPARE(about->windowTitle(), QString("About Quillfen1"));
        QVERIFY(!about->isMaximized());
        // A new MDI child can take over the maximised state of the window before it; the box must
        // keep its fixed size.
        QCOMPARE(app.View().ViewOf("frmAbout")->size(), QSize(391, 275));
        SaveScreenshot(app, "frmAbout-over-practice.png");
    }

    void type4ScreenWorksFromTheKeyboard() {
        Application app;
        TriggerMenu(app.View(), "mnuType4");
        FormView* screen = app.View().ViewOf("frmtype4A");

        // The Tab key follows the layout: ranges, the student's row,
        // operations, then the two columns of buttons.
        const QStringList expected = {
            "Option5",      "Option6",  "Option7",        "Option8",  "Text4",   "Text5",
            "Option1",      "Option2",  "Option3",        "Option4",  "cmdDo",   "cmdUnDo",
            "cmdStartOver", "cmdCheck", "cmdNextProblem", "Command1", "Command2"};
        QStringList order;
        // The walk starts at the first range option and follows the chain of focus from widget to
        // widget.
        QWidget* widget = Control<QRadioButton>(app, "frmtype4A", "Option5");
        // The chain is a ring through the whole window, so the count bounds the walk, and a name
        // already noted is not taken twice on a second round.
        for (int i = 0; i < 40 && widget; ++i) {
            // Left out are widgets outside this screen, those the Tab key does not stop at, and
            // hidden ones, since a student never lands on them.
            if (screen->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
                widget->isVisibleTo(screen) && !order.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, expected);

        // Every control with a caption is announced by it.
        for (const char* name : {"cmdDo", "cmdNextProblem", "Command2", "Option2", "Frame1"}) {
            auto* control = screen->findChild<QWidget*>(name);
            QVERIFY(control);
            // A button keeps its caption as text and a frame as its title; of the names in this
            // list only Frame1 is a frame.
            const QString caption = qobject_cast<QAbstractButton*>(control)
                                        ? qobject_cast<QAbstractButton*>(control)->text()
                                        : qobject_cast<QGroupBox*>(control)->title();
            QCOMPARE(control->accessibleName(), caption);
        }

        // Space and Enter press the button with the focus; Space selects an option.
        app.View().activateWindow();
        // Draws 5, then 5 * 2 = 10 and 5 * 7 = 35, both positive: 5x + 10 = 35.
        for (double r : {0.3, 0.0, 0.5, 0.1, 0.1}) app.Model().QueueRandom(r);
        auto* next = Control<QPushButton>(app, "frmtype4A", "cmdNextProblem");
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(Control<QLabel>(app, "frmtype4A", "Label19")->text(), QString(" 5"));
        QTest::keyClicks(Control<QLineEdit>(app, "frmtype4A", "Text4"), "10");
        QTest::keyClicks(Control<QLineEdit>(app, "frmtype4A", "Text5"), "10");
        QTest::keyClick(Control<QRadioButton>(app, "frmtype4A", "Option2"), Qt::Key_Space);
        QVERIFY(Control<QRadioButton>(app, "frmtype4A", "Option2")->isChecked());
        QTest::keyClick(Control<QPushButton>(app, "frmtype4A", "cmdDo"), Qt::Key_Return);
        // 10 - 10 = 0, and a constant of 0 is shown as a blank, not as "+ 0".
        QCOMPARE(Control<QLabel>(app, "frmtype4A", "Label4")->text(), QString(" "));

        // F10 takes the keyboard to the menu bar.
        QVERIFY(QTest::qWaitForWindowActive(&app.View()));
        // Sent to the widget with the focus, not to the window, since that is where a student's
        // key arrives.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QVERIFY(app.View().menuBar()->activeAction());
        QCOMPARE(app.View().menuBar()->activeAction()->text(), QString("Help"));
    }

    // Whether dialog buttons carry icons is up to the style, so the test brings a style that asks
    // for them and checks that the program's box still shows a plain OK.
    void messageBoxOkHasNoIconEvenWhereTheStyleGivesOne() {
        // A style that puts its standard icons on dialog buttons, as desktop
        // styles do.
        class IconsOnButtons final : public QProxyStyle {
        public:
            using QProxyStyle::QProxyStyle;
            int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returned) const override {
                // Changes this one answer; every other hint goes on to the style underneath.
                if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
                return QProxyStyle::styleHint(hint, option, widget, returned);
            }
        };
        // Only the name is kept, because setting a new application style deletes the old one; a
        // fresh style is created from the name afterwards.
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new IconsOnButtons(QStyleFactory::create(styleName)));
        QDialogButtonBox probe(QDialogButtonBox::Ok);
        // Without this check the test could pass merely because the style puts no icon on any
        // button.
        QVERIFY(!probe.button(QDialogButtonBox::Ok)->icon().isNull());  // the style does it

        Application app;
        TriggerMenu(app.View(), "mnuType1");
        QTest::mouseClick(Control<QPushButton>(app, "frmType1", "cmdNextProblem"), Qt::LeftButton);
        SeenMessage seen;
        AnswerNextMessage(seen);
        // Do without an operation chosen opens the message box that is looked at.
        QTest::mouseClick(Control<QPushButton>(app, "frmType1", "cmdDo"), Qt::LeftButton);
        // Put back before the box is judged, because a failed check leaves the test at once and
        // later tests would run with the icon style.
        QApplication::setStyle(QStyleFactory::create(styleName));
        QCOMPARE(seen.buttons, 1);
        QVERIFY(!seen.okHasIcon);
    }

    void answerDisplayReadsAsTwoWords_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("screen");
        QTest::addRow("Type 1") << "mnuType1"
                                << "frmType1";
        QTest::addRow("Type 2") << "mnuType2"
                                << "frmType2";
        QTest::addRow("Type 3") << "mnuType3"
                                << "frmtype3";
        QTest::addRow("Type 4") << "mnuType4"
                                << "frmtype4A";
    }

    void answerDisplayReadsAsTwoWords() {
        QFETCH(QString, menu);
        QFETCH(QString, screen);
        Application app;
        TriggerMenu(app.View(), menu);
        auto* answer = Control<QLabel>(app, qPrintable(screen), "Label15");
        auto* value = Control<QLabel>(app, qPrintable(screen), "Label16");
        QVERIFY(answer && value);
        QCOMPARE(answer->text(), QString("Answer:"));
        // Where each label draws its text, in the screen's coordinates.
        auto textRect = [](QLabel* label, const QString& text) {
            const QRect rect =
                label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                             static_cast<int>(label->alignment()), true, text);
            return rect.translated(label->pos());
        };
        // QRect::right() is the last pixel inside, so 1 is taken off: text ending at 99 and text
        // starting at 110 have the 10 pixels 100 to 109 between them.
        const int gap = textRect(value, "X = 9").left() - textRect(answer, "Answer:").right() - 1;
        const int blank = answer->fontMetrics().horizontalAdvance(' ');
        // Measured in blanks of the label's font, so the limits hold for either face: with a blank
        // 5 pixels wide, the gap may be 10 to 25.
        QVERIFY2(gap >= 2 * blank && gap <= 5 * blank,
                 qPrintable(QString("gap %1, blank %2").arg(gap).arg(blank)));
        // The two boxes still touch: one answer panel.
        QCOMPARE(answer->geometry().right() + 1, value->geometry().left());
    }

    // Restoring and maximising move focus and activation about inside Qt. None of that may change
    // which control the student was on, in the widget or in the model, nor double or lose the
    // caption.
    void restoredPracticeScreenKeepsItsSizeFocusAndCaption() {
        Application app;
        // Large enough that the restored window has room for its design size.
        app.View().resize(1280, 800);
        TriggerMenu(app.View(), "mnuType2");
        QMdiSubWindow* window = app.View().Area()->activeSubWindow();
        QVERIFY(window->isMaximized());
        FormView* view = app.View().ViewOf("frmType2");
        auto* next = Control<QPushButton>(app, "frmType2", "cmdNextProblem");
        QCOMPARE(view->focusWidget(), next);
        // The title of a maximised child is added in brackets; the welcome screen adds none, as
        // the last part of this test shows.
        QCOMPARE(app.View().windowTitle(), QString("Quillfen 1 - [Type 2 Equations]"));

        window->showNormal();
        QTest::qWait(20);  // the window settles on the next turn of the event loop
        // Its design size (what every control needs), at the top left corner.
        QVERIFY2(window->width() >= 700 && window->height() >= 400,
                 qPrintable(QString("%1 x %2").arg(window->width()).arg(window->height())));
        QCOMPARE(window->pos(), QPoint(0, 0));
        QVERIFY(
            view->rect().contains(Control<QPushButton>(app, "frmType2", "Command3")->geometry()));
        QCOMPARE(view->focusWidget(), next);
        // The model keeps the focus by control name on its own account, so it is compared apart
        // from the widget's.
        QCOMPARE(app.Model().Window().Flow().Active()->Focus(), std::string("cmdNextProblem"));
        // The title may settle a moment after the window changes state, so it is waited for.
        QTRY_COMPARE(app.View().windowTitle(), QString("Quillfen 1 - [Type 2 Equations]"));
        QCOMPARE(MenuCaptions(app.View()), QStringList({"Help", "Exit"}));

        window->showMaximized();
        QTest::qWait(20);
        QCOMPARE(view->focusWidget(), next);
        QCOMPARE(app.Model().Window().Flow().Active()->Focus(), std::string("cmdNextProblem"));
        QVERIFY(app.View().windowTitle().endsWith("[Type 2 Equations]"));
        // Catches a caption that was added a second time, as in "[Type 2 Equations] - [Type 2
        // Equations]".
        QVERIFY(!app.View().windowTitle().contains("] - ["));

        // Restored again and the welcome screen brought forward: caption and
        // menu both name it.
        window->showNormal();
        // Lets the restored window settle before another one is activated.
        QTest::qWait(20);
        for (QMdiSubWindow* other : app.View().Area()->subWindowList())
            if (other->windowTitle() == "Welcome") app.View().Area()->setActiveSubWindow(other);
        QTRY_COMPARE(app.View().windowTitle(), QString("Quillfen 1"));
        QCOMPARE(MenuCaptions(app.View()),
                 QStringList({"Help", "Type 1 ", "Type 2 ", "Type3", "Type4", "About", "Exit"}));
    }

    void helpScreenLargerThanItsWindowScrolls() {
        Application app;
        app.View().showNormal();
        app.View().resize(640, 420);  // as a 1280 x 800 display at 144 dots per inch, and less
        TriggerMenu(app.View(), "mnuType4");
        TriggerMenu(app.View(), "mnuHelp1");
        FormView* help = app.View().ViewOf("frmHelp4");
        QVERIFY(help);
        QCoreApplication::processEvents();
        // A widget put into a scroll area becomes a child of its viewport, and the viewport is a
        // child of the area, hence the two steps up.
        auto* scroll = qobject_cast<QScrollArea*>(help->parentWidget()->parentWidget());
        QVERIFY(scroll);
        // A maximum above 0 means that part of the screen lies outside the window and can be
        // scrolled to.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(help->height(), 544);  // the whole screen, scrolled through
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // The help's geometry is relative to the viewport, so at the end of the scroll its lower
        // edge must not lie below the viewport's; otherwise the last lines could not be reached.
        QVERIFY(scroll->viewport()->rect().bottom() + 1 >= help->geometry().bottom() + 1);
    }

    // Starts a real script that reports its arguments, and compares what arrived with what was
    // passed, once as separate arguments and once as a command line.
    void startsAProgramFromSeparateArgumentsWithoutSplittingThem() {
#ifdef Q_OS_WIN
        QSKIP(
            "A shell script is started here. Windows programs take their command line "
            "whole, which windows_tests and System Info in the installed program prove.");
#endif
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder has blanks and double quotes in its name and the program an apostrophe, so a
        // path that went through a shell unquoted would break apart.
        const QString tools = folder.filePath("my \"odd\" tools");
        QVERIFY(QDir().mkpath(tools));
        const QString program = tools + "/it's a tool";
        const QString marker = folder.filePath("ran");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes each argument followed by a bar into a side file and then renames it.
        // The marker thus appears only when it is complete, and ran() cannot read half a line.
        script.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\nmv \"$0.out\" \"" +
                     marker.toUtf8() + "\"\n");
        // Closed before it is started, since a file still open for writing cannot be executed on
        // Linux.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        quillfen::qt::QtHost host;
        // Waits up to 100 * 50 ms, 5 seconds, for the marker, because the program runs on its own
        // once started.
        auto ran = [&] {
            for (int i = 0; i < 100 && !QFile::exists(marker); ++i) QTest::qWait(50);
            QFile out(marker);
            if (!out.open(QIODevice::ReadOnly)) return QString("(did not run)");
            const QString text = QString::fromUtf8(out.readAll());
            out.close();
            // Removed after reading, so the next call cannot take the old result for a new one.
            out.remove();
            return text;
        };
        // "a b" must arrive as one argument and "$HOME" as five plain characters, which gives "a
        // b|$HOME|".
        QVERIFY(host.StartArguments({program.toStdString(), "a b", "$HOME"}));
        QCOMPARE(ran(), QString("a b|$HOME|"));
        // A command line is split as sh reads words, with nothing expanded.
        QVERIFY(host.StartProgram(quillfen::QuoteCommandWord(program.toStdString()) +
                                  " \"x y\" 'a\"b' c\\ d $HOME"));
        // Four words from four ways of writing: double quotes, single quotes around a double one,
        // a blank after a backslash, and a dollar sign left alone.
        QCOMPARE(ran(), QString("x y|a\"b|c d|$HOME|"));
        // A line that cannot be split, or a program that cannot be found, is told to the caller by
        // a false result.
        QVERIFY(!host.StartProgram("'unclosed"));
        QVERIFY(!host.StartArguments({"no-such-program-anywhere"}));
    }

    void screenReaderIsToldWhatEachControlIs() {
        // What is spoken, and when, needs a running screen reader (see the
        // AT-SPI test); the names and roles are there without one.
        Application app;
        TriggerMenu(app.View(), "mnuType1");
        FormView* screen = app.View().ViewOf("frmType1");

        // Options are radio buttons, though the model alone selects them.
        auto* add = Control<QRadioButton>(app, "frmType1", "Option1");
        // Asked for once and used again below, where it must give the state of that moment.
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(add);
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QVERIFY(option->state().checkable && !option->state().checked);
        QVERIFY(QTest::qWaitForWindowActive(&app.View()));
        add->setFocus();
        // Arrow keys move between the options of a group, and in Qt they normally select the one
        // they reach. Here they may move the focus only; the loop below finds all four still
        // unselected.
        QTest::keyClick(add, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        for (const char* name : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY2(!Control<QRadioButton>(app, "frmType1", name)->isChecked(), name);
        add->click();
        QVERIFY(option->state().checked);
        // The frame of the screen is no Tab stop.
        QVERIFY(!(screen->parentWidget()->focusPolicy() & Qt::TabFocus));
        QCOMPARE(Control<QLineEdit>(app, "frmType1", "Text4")->accessibleName(),
                 QString("Number for the left side"));
        QCOMPARE(Control<QLineEdit>(app, "frmType1", "Text5")->accessibleName(),
                 QString("Number for the right side"));

        // A hidden score value keeps its name until it shows, then carries
        // its caption.
        auto* right = Control<QLabel>(app, "frmType1", "Label8");
        // x + 5 = 7 once more, this time solved by adding -5 to both sides, which leaves X = 2.
        for (double r : {0.35, 0.55, 0.1, 0.1}) app.Model().QueueRandom(r);
        Control<QPushButton>(app, "frmType1", "cmdNextProblem")->click();
        QTest::keyClicks(Control<QLineEdit>(app, "frmType1", "Text4"), "-5");
        QTest::keyClicks(Control<QLineEdit>(app, "frmType1", "Text5"), "-5");
        Control<QRadioButton>(app, "frmType1", "Option1")->click();
        Control<QPushButton>(app, "frmType1", "cmdDo")->click();
        SeenMessage seen;
        AnswerNextMessage(seen);
        Control<QPushButton>(app, "frmType1", "cmdCheck")->click();
        QCOMPARE(right->text(), QString(" 1"));
        // The label already shows 1, but the score panel is hidden, so the spoken name has not
        // moved on from 0.
        QCOMPARE(right->accessibleName(), QString("No. Right 0"));
        // Test Me brings the score panel up, and from then on the name is the caption without a
        // number.
        Control<QPushButton>(app, "frmType1", "Command2")->click();
        QCOMPARE(right->accessibleName(), QString("No. Right"));

        // The worked example reads line by line.
        TriggerMenu(app.View(), "mnuHelp1");
        QAccessibleInterface* example =
            QAccessible::queryAccessibleInterface(Control<QLabel>(app, "frmHelp1", "Label7"));
        QVERIFY(example->textInterface());
        // Filled in by the call below with the limits of the line found.
        int start = 0, end = 0;
        QCOMPARE(example->textInterface()
                     ->textAtOffset(0, QAccessible::LineBoundary, &start, &end)
                     .trimmed(),
                 QString("Problem: x + 5 = 7"));
        QCOMPARE(start, 0);

        // The link of the information screen is a link.
        TriggerMenu(app.View(), "mnuExit");
        // The first Exit closed the help and this one closes the practice screen, because General
        // is found on the main menu's Help.
        TriggerMenu(app.View(), "mnuExit");
        TriggerMenu(app.View(), "mnuGen");
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<QLabel>(app, "frmhelp", "lblLink"))
                     ->role(),
                 QAccessible::Link);
    }

    void randomUseOfTheRealWidgets() {
        // A few thousand random clicks, keystrokes and menu commands on the
        // real widgets, the menu bar used with the mouse, the keyboard and
        // through its actions; after each, the windows mirror the screens and
        // no widget shows a value that is not finite. Exit ends the program,
        // which then starts again.
        auto app = std::make_unique<Application>();
        QTimer answer;  // answers every message box at once
        connect(&answer, &QTimer::timeout, [] {
            // Runs inside the box's own event loop, where the test itself is held up; without it
            // the first message would stop the run.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        answer.start(0);
        // A fixed start for the generator, so that the picks do not differ from run to run by
        // chance.
        std::mt19937 random(2026);
        // Gives an index from 0 to size - 1. The size must be at least 1, which is why empty lists
        // are dealt with before each call.
        auto pick = [&](auto size) {
            return std::uniform_int_distribution<long long>(
                0, static_cast<long long>(size) - 1)(random);
        };
        // Ordinary numbers, an empty field, a number near the largest a double can hold, one
        // beyond it, and texts that are no number.
        const QStringList texts = {"", "5", "-3", "0.25", "1e308", "abc", "1e400", " 7 ", "2.5.1"};
        // The names of all events so far; a failure prints the last 2000 characters, enough to
        // follow how it came about.
        QString log;
        int exits = 0;
        for (int event = 0; event < 3000; ++event) {
            QMdiSubWindow* active = app->View().Area()->activeSubWindow();
            const int k = static_cast<int>(pick(100));
            // Eight events in a hundred go to the menus, and all of them while no child window is
            // active, as there is no widget to use then.
            if (k < 8 || !active) {
                QList<QAction*> actions;
                // Only commands are wanted: an action that opens a menu does nothing by itself,
                // and one without a name could not be found again by the helpers.
                for (QAction* action : app->View().menuBar()->findChildren<QAction*>())
                    if (!action->menu() && !action->objectName().isEmpty()) actions << action;
                if (actions.isEmpty()) continue;
                QAction* action = actions[pick(actions.size())];
                const bool onTheBar = app->View().menuBar()->actions().contains(action);
                // A command inside the Help menu has no place on the bar, so it is only triggered;
                // one on the bar is also tried by mouse and by keys.
                const int how = onTheBar ? static_cast<int>(pick(3)) : 0;
                log += QStringList({"menu ", "mouse ", "keys "})[how] + action->objectName() + "\n";
                if (how == 1)
                    ClickMenuBar(app->View(), action->objectName());
                else if (how == 2)
                    ChooseFromMenuBarByKeyboard(app->View(), action->objectName());
                else
                    action->trigger();
                // A failed check inside a helper ends the helper alone, so the loop has to look
                // for it here and stop.
                if (QTest::currentTestFailed()) QFAIL(qPrintable(log.right(2000)));
            } else {
                QList<QWidget*> widgets;
                // Only what a student could use now: visible and enabled buttons, options and
                // fields.
                for (QWidget* widget : active->widget()->findChildren<QWidget*>())
                    if (widget->isVisibleTo(active) && widget->isEnabled() &&
                        (qobject_cast<QAbstractButton*>(widget) ||
                         qobject_cast<QLineEdit*>(widget)))
                        widgets << widget;
                // A screen such as the welcome screen may hold nothing to press or fill in; the
                // other windows are then brought forward so that the run does not stay on it.
                if (widgets.isEmpty()) {
                    for (QMdiSubWindow* window : app->View().Area()->subWindowList())
                        if (window != active) app->View().Area()->setActiveSubWindow(window);
                    continue;
                }
                QWidget* widget = widgets[pick(widgets.size())];
                log += widget->objectName() + "\n";
                if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                    // The old content is cleared first, so the field ends with exactly the text
                    // picked, also when that is empty.
                    edit->selectAll();
                    QTest::keyClick(edit, Qt::Key_Backspace);
                    QTest::keyClicks(edit, texts[pick(texts.size())]);
                } else {
                    QTest::mouseClick(widget, Qt::LeftButton);
                }
            }
            // What was queued runs, as it would before the next event.
            QCoreApplication::processEvents();
            // processEvents may leave queued deletions waiting, so they are carried out here, and
            // the checks below see only windows that are still in use.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!app->Model().Window().Running()) {
                QVERIFY2(!app->View().isVisible(), qPrintable(log.right(2000)));
                // The end of the program must have hidden the main window and removed every child
                // window.
                QVERIFY(app->View().Area()->subWindowList().isEmpty());
                ++exits;
                log += "-- started again\n";
                // The old program is destroyed before the new one is made; a plain assignment
                // would build the second while the first still existed.
                app.reset();
                app = std::make_unique<Application>();
                QVERIFY(QTest::qWaitForWindowActive(&app->View()));
                continue;
            }
            const auto screens = app->Model().Window().Flow().Screens();
            // One child window for each open screen, no more and no fewer.
            QCOMPARE(app->View().Area()->subWindowList().size(), screens.size());
            for (const quillfen::Form* form : screens) {
                FormView* view = app->View().ViewOf(form->Name());
                // The window must show this very screen object, not a leftover one of the same
                // name.
                QVERIFY2(view && view->Model() == form, qPrintable(log.right(2000)));
                // "inf" or "nan" as a word of its own, as a conversion writes it.
                static const QRegularExpression nonFinite(
                    "(^|[^a-z])(inf|nan)([^a-z]|$)", QRegularExpression::CaseInsensitiveOption);
                for (QLabel* label : view->findChildren<QLabel*>())
                    QVERIFY2(!nonFinite.match(label->text()).hasMatch(),
                             qPrintable(label->objectName() + " shows " + label->text()));
            }
            const auto& state = app->Model().TheDrill().State();
            // Each judged answer is either right or wrong, so the two counts add up to the total
            // at any moment.
            QCOMPARE(state.TotalCount, state.RightCount + state.WrongCount);
        }
        // The program was left through Exit several times, each way.
        QVERIFY2(exits >= 3, qPrintable(QString::number(exits)));
    }

    // Exit with the mouse or the keyboard while a child window has just
    // changed state (opened maximised, restored, or left active when the
    // mouse went down on the menu bar): what the window queued for after that
    // change must not reach a screen the shutdown has already deleted. The
    // sanitizer build of these tests reports such a read.
    void exitWithAWindowStateChangePending_data() {
        // An empty screen means that no practice screen is opened and Exit is chosen from the
        // welcome screen.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("byKeyboard");
        // For each way of choosing there is one row for the welcome screen and two for each of
        // four types, 2 * (1 + 4 * 2) = 18 rows in all.
        for (const bool keys : {false, true}) {
            const char* how = keys ? "keyboard" : "mouse";
            QTest::addRow("welcome screen, %s", how) << QString() << false << keys;
            for (const char* type : {"Type1", "Type2", "Type3", "Type4"}) {
                QTest::addRow("%s just opened, %s", type, how) << QString(type) << false << keys;
                QTest::addRow("%s just restored, %s", type, how) << QString(type) << true << keys;
            }
        }
    }
    void exitWithAWindowStateChangePending() {
        QFETCH(QString, screen);
        QFETCH(bool, restore);
        QFETCH(bool, byKeyboard);
        const auto choose = [byKeyboard](QMainWindow& window, const QString& name) {
            if (byKeyboard)
                ChooseFromMenuBarByKeyboard(window, name);
            else
                ClickMenuBar(window, name);
        };
        Application app;
        QTest::qWait(20);
        if (!screen.isEmpty()) {
            choose(app.View(), "mnu" + screen);
            QMdiSubWindow* window = app.View().Area()->activeSubWindow();
            // The blank goes in after the fourth letter: "Type1" becomes "Type 1 Equations".
            QCOMPARE(window->windowTitle(), QString(screen).insert(4, ' ') + " Equations");
            if (restore) {
                QTest::qWait(20);
                // The second half of the rows leave from a restored window instead of a maximised
                // one.
                window->showNormal();
            }
            QTest::qWait(20);  // the menu bar lays out the screen's own menu
            // The practice screen's own Exit closes it and brings the welcome
            // screen back, itself a change of window state.
            choose(app.View(), "mnuExit");
            // Only the welcome screen is left, so the next Exit is the one that ends the program.
            QCOMPARE(app.View().Area()->subWindowList().size(), 1);
            QTest::qWait(20);
        }
        // Chosen without opening any other screen in between, so it acts on the main menu in every
        // row.
        choose(app.View(), "mnuExit");
        // What was queued before the program ended runs now.
        QTest::qWait(20);
        // Also carries out the queued deletions, so that the last checks look at what really
        // remains.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app.Model().Window().Running());
        QVERIFY(!app.View().isVisible());
        // The child windows went with their screens.
        QVERIFY(app.View().Area()->subWindowList().isEmpty());
        QVERIFY(app.View().findChildren<FormView*>().isEmpty());
    }

    // A lesson's test ends with its result, which the student names, saves as
    // a PDF on the paper of their country, and closes.
    void lessonTestEndsWithAResultToSave_data() {
        QTest::addColumn<QString>("locale");
        // The page size in points, as the PDF writes it: A4 for the German locale and Letter for
        // the American one.
        QTest::addColumn<QString>("mediaBox");
        QTest::newRow("A4") << "de_DE"
                            << "0 0 595.000000 842.000000";
        QTest::newRow("US Letter") << "en_US"
                                   << "0 0 612.000000 792.000000";
    }
    void lessonTestEndsWithAResultToSave() {
        QFETCH(QString, locale);
        QFETCH(QString, mediaBox);
        // A QLocale made without a name is the default of this moment, kept here to be put back.
        const QLocale before;
        // Set before the program and its result exist, because the paper follows the default
        // locale.
        QLocale::setDefault(QLocale(locale));
        // A lesson on Type 1 with numbers up to 10, two problems and a pass mark of 50, as the
        // result page spells out below.
        Application app(quillfen::InstallationSettings{},
                        quillfen::Lesson{1, 10, 2, 50, true, "en"});
        // The lesson's screen, ready: its range alone, the score panel shown
        auto* range = Control<QRadioButton>(app, "frmType1", "Option5");
        QVERIFY(range && range->isChecked());
        // A lesson fixes its range, so the student cannot change to another one.
        QVERIFY(!Control<QRadioButton>(app, "frmType1", "Option6")->isEnabled());
        QVERIFY(Control<QLabel>(app, "frmType1", "Label8")->isVisible());
        // A lesson starts on the practice screen, so its menu is up from the beginning and no
        // command was needed to get there.
        QCOMPARE(MenuCaptions(app.View()), QStringList({"Help", "Exit"}));

        QTemporaryDir folder;
        const QString pdf = folder.filePath("result.pdf");
        QStringList messages;
        QString page;
        bool saved = false;
        // Every message box is answered; the result is named, saved and closed.
        std::function<void()> answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* result = qobject_cast<quillfen::qt::ResultDialog*>(modal)) {
                // The name goes in first, so that both the page and the saved file carry it.
                result->findChild<QLineEdit*>("ResultName")->setText("Ada Lovelace");
                page = result->PageHtml();
                saved = result->SaveTo(pdf);
                const QString pictures = qEnvironmentVariable("QUILLFEN_SCREENSHOTS");
                if (!pictures.isEmpty())
                    result->grab().save(pictures + "/result-" + locale + ".png");
                result->findChild<QPushButton*>("ResultClose")->click();
                // Leaves without queueing again, as the result is the last window of the test.
                return;
            }
            QTimer::singleShot(10, answer);
        };
        QTimer::singleShot(0, answer);
        quillfen::Program& program = app.Model();
        // Both problems are X + 5 = 7. The first is solved by subtracting 5 and gives X = 2; the
        // second adds 5, which leaves X + 10 = 12 and is judged wrong.
        for (int problem = 0; problem < 2; ++problem) {
            for (double r : {0.35, 0.55, 0.1, 0.1}) program.QueueRandom(r);
            QVERIFY(program.Window().Click("frmType1", "cmdNextProblem"));
            QVERIFY(program.Window().Click("frmType1", problem == 0 ? "Option2" : "Option1"));
            QVERIFY(program.Window().Type("frmType1", "Text4", "5"));
            QVERIFY(program.Window().Type("frmType1", "Text5", "5"));
            QVERIFY(program.Window().Click("frmType1", "cmdDo"));
            QVERIFY(program.Window().Click("frmType1", "cmdCheck"));
        }
        // Put back before the comparisons, since a failed one leaves the test and would pass the
        // changed locale on. The file has been saved by then.
        QLocale::setDefault(before);
        QCOMPARE(messages, QStringList({"          Correct Answer          ",
                                        "     Sorry , wrong answer     ",
                                        "The test is over: 1 of 2 right, 50%."}));
        // One right of two is 50 percent, and that meets a pass mark of 50, so the page says
        // "passed".
        for (const char* text : {"Ada Lovelace", "Type 1 Equations, numbers 0-10, problems: 2",
                                 "Pass mark 50%", "passed", "X + 5 = 7", "X = 2", "wrong"})
            QVERIFY2(page.contains(text), text);
        QVERIFY(saved);
        const QString kept = qEnvironmentVariable("QUILLFEN_RESULT_PDFS");
        if (!kept.isEmpty()) QFile::copy(pdf, kept + "/result-" + locale + ".pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Looked for as plain bytes in the file, so the spelling has to match Qt's, with the
        // decimals it writes.
        QVERIFY2(bytes.contains(("/MediaBox [" + mediaBox + "]").toLatin1()),
                 bytes.left(2000).constData());
        // The words on the page, as a PDF reader finds them.
        const QString reader = QStandardPaths::findExecutable("pdftotext");
        // An extra check where pdftotext is installed; the test does not fail for want of it.
        if (!reader.isEmpty()) {
            QProcess text;
            // The final dash sends the text to standard output, and -layout keeps words where they
            // stand on the page.
            text.start(reader, {"-layout", pdf, "-"});
            QVERIFY(text.waitForFinished(20000));
            const QString words = QString::fromUtf8(text.readAllStandardOutput());
            for (const char* expected :
                 {"Test result", "Name: Ada Lovelace", "No. Right", "Pass mark 50%", "1.",
                  "X + 5 = 7", "right", "2.", "wrong"})
                QVERIFY2(words.contains(expected),
                         qPrintable(expected + QString(" not in:\n") + words));
        }
    }

    // F2 turns reading aloud on and off from any window, and its state shows
    // for a moment; a program without its speech module says there is no
    // voice, once, and goes on.
    void readAloudKeyTurnsItOnAndOffAndSaysWhenThereIsNoVoice() {
        Application app;
        // A path where no module lies, so the outcome does not depend on the voices of the machine
        // running the test.
        app.TheHost().SetSpeechModule("no-such-folder/quillfen1-speech.so");
        QVERIFY(QTest::qWaitForWindowExposed(&app.View()));
        // Gives the text only while the notice is visible, and an empty string when it was never
        // made or has gone.
        const auto notice = [&app] {
            auto* label = app.View().findChild<QLabel*>("QuillfenNotice");
            return label && label->isVisible() ? label->text() : QString();
        };
        QTest::keyClick(&app.View(), Qt::Key_F2);
        // Reading aloud counts as on although nothing can be spoken; the missing voice is told,
        // not treated as a refusal.
        QVERIFY(app.Model().Window().Speech().On());
        // On, said (here: no module, so no voice) and shown.
        QCOMPARE(notice(), QString("No voice for English is installed on this device."));
        TriggerMenu(app.View(), "mnuType1");
        QVERIFY(app.Model().Window().Click("frmType1", "cmdNextProblem"));
        QCOMPARE(notice(), QString("No voice for English is installed on this device."));
        // Sent to the widget with the focus inside the practice screen, where the first F2 went to
        // the main window: the key must work from both.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(!app.Model().Window().Speech().On());
        QCOMPARE(notice(), QString("Read aloud off"));
        // The notice goes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(notice().isEmpty(), 6000);
    }

    // F2 is taken while a message box is open too, so that a student can
    // stop the box being read; the box stays until it is answered.
    void readAloudKeyWorksWhileAMessageBoxIsOpen() {
        Application app;
        app.TheHost().SetSpeechModule("no-such-folder/quillfen1-speech.so");
        // Reading aloud is on before the box opens, so the F2 below turns it off.
        app.Model().Window().Speech().Start(true, false);
        TriggerMenu(app.View(), "mnuType1");
        QTest::mouseClick(Control<QPushButton>(app, "frmType1", "cmdNextProblem"), Qt::LeftButton);
        // Both flags start as false, so if the box never came up the checks at the end fail.
        bool offWhileOpen = false;
        bool stillOpen = false;
        // A timer of its own, not AnswerNextMessage, because the key has to be pressed and its
        // effect read before the box is answered.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_F2);
            offWhileOpen = !app.Model().Window().Speech().On();
            // Compared with the same box, so another one opened in its place would not count.
            stillOpen = QApplication::activeModalWidget() == box;
            box->button(QMessageBox::Ok)->click();
        });
        // Do without an operation chosen: a message box asks for one.
        QTest::mouseClick(Control<QPushButton>(app, "frmType1", "cmdDo"), Qt::LeftButton);
        QVERIFY(offWhileOpen);
        QVERIFY(stillOpen);
        // The answer must have closed the box and left no other dialog behind.
        QVERIFY(!QApplication::activeModalWidget());
    }

#ifdef Q_OS_WIN
    // The Windows speech module, installed beside the program, loads and
    // starts the Windows speech engine. Wine has no voices, so there the
    // engine finds none and the student is told, once, on the screen; a real
    // Windows speaks with the voices installed in its settings.
    void windowsSpeechModuleLoadsAndSaysWhenThereIsNoVoice() {
        const QString module =
            QCoreApplication::applicationDirPath() + "/" + quillfen::qt::kSpeechModule;
        // Skipped, not failed, where the tests were built without the module beside them.
        if (!QFile::exists(module)) QSKIP("no speech module beside the tests");
        QLibrary library(module);
        // resolve loads the library on demand and gives null if either the file or the function is
        // missing; the next line then prints the reason. The cast has to name the real type of the
        // function, since the library knows only a plain address.
        const auto create = reinterpret_cast<quillfen::qt::CreateSpeechEngine>(
            library.resolve(quillfen::qt::kCreateSpeechEngine));
        QVERIFY2(create, qPrintable(library.errorString()));
        std::unique_ptr<quillfen::qt::SpeechEngine> engine(create());
        QVERIFY2(engine, "the Windows speech engine did not start");
        // Only Wine's ntdll has this function, so on a real Windows the test ends here, as its
        // voices depend on the machine.
        if (!QLibrary("ntdll").resolve("wine_get_version")) return;
        // With no voice to speak with, Say returns false, and Stop may still be called after it.
        QVERIFY(!engine->Say("Hallo", "de", false));
        engine->Stop();

        Application app;
        // Now the whole program with the real module: the engine's refusal must reach the student
        // as the same notice that a missing module gives.
        app.TheHost().SetSpeechModule(module);
        QVERIFY(QTest::qWaitForWindowExposed(&app.View()));
        QTest::keyClick(&app.View(), Qt::Key_F2);
        auto* label = app.View().findChild<QLabel*>("QuillfenNotice");
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), QString("No voice for English is installed on this device."));
    }
#endif

    void mainExitEndsTheProgram() {
        Application app;
        QVERIFY(app.View().isVisible());
        // The welcome screen is in front, so this is the main menu's Exit, which both hides the
        // window and stops the model.
        TriggerMenu(app.View(), "mnuExit");
        QVERIFY(!app.View().isVisible());
        QVERIFY(!app.Model().Window().Running());
    }
};

int main(int argc, char** argv) {
    // Set before QApplication is made, because that is when Qt chooses its platform. A platform
    // named by the caller is kept; otherwise the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtLayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_tests.moc"

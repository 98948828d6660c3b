// What screen readers and accessibility-based test tools see of the program: its windows are
// read over the AT-SPI accessibility bus (by tools/atspi-tree.py, a separate process, as such
// a tool does) while the program runs on a real X server, on a fresh site. Every input carries
// its label as its name, every button a name, the picture-only keyboard buttons a name and a
// tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "UiScript.h"
#include "shell/ui/ProgramRun.h"
#include "shell/ui/TfrmMAIN000.h"

namespace {

struct Accessible {
    QString window, role, name, description, parentRole;
    QStringList labelledBy;  // the names of its labels

    // What a screen reader says for it: its own name, else its label's (on Linux a combo box's
    // name is its current choice and its label comes through the relation).
    QStringList spokenNames() const
    {
        QStringList names = labelledBy;
        names.prepend(name);
        names.removeAll(QString());
        return names;
    }
};

// The program's accessibility tree as another process reads it over the bus. The event loop
// runs meanwhile: the program answers the reader's questions from it.
QList<Accessible> readAccessibilityTree(QString* error)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ORVQRM_ATSPI_TREE_SCRIPT),
                  QString::number(QCoreApplication::applicationPid())});
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (reader.state() != QProcess::NotRunning) loop.exec();
    QList<Accessible> tree;
    if (reader.state() != QProcess::NotRunning || reader.exitCode() != 0) {
        reader.kill();
        reader.waitForFinished();
        *error = QString::fromUtf8(reader.readAllStandardError()) + reader.errorString();
        return tree;
    }
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        QStringList labels;
        for (const QJsonValue& label : o["labelledBy"].toArray()) labels << label.toString();
        tree.append({o["window"].toString(), o["role"].toString(), o["name"].toString(),
                     o["description"].toString(), o["parentRole"].toString(), labels});
    }
    return tree;
}

// The roles of what a person types into or picks from. A combo box's own drop-down list is
// named by the combo box.
bool isInput(const Accessible& a)
{
    static const QStringList inputs{"text",  "password text", "combo box", "spin button", "list",
                                    "table", "check box",     "entry",     "date editor"};
    return inputs.contains(a.role) && !(a.role == "list" && a.parentRole == "combo box");
}

bool isButton(const Accessible& a) { return a.role == "push button" || a.role == "toggle button"; }

QWidget* modal() { return QApplication::activeModalWidget(); }

TfrmMAIN000* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMAIN000*>(window)) return main;
    return nullptr;
}

bool inFront(const char* objectName)
{
    QWidget* window = modal();
    return window && window->objectName() == QLatin1String(objectName) && window->isVisible() &&
           window->windowHandle() && window->windowHandle()->isExposed();
}

template <typename T>
T* child(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void clickLater(QWidget* window, const char* button)
{
    QPointer<QPushButton> target = child<QPushButton>(window, button);
    ASSERT_TRUE(target) << "no button " << button;
    UiScript::later([target] {
        if (target) QTest::mouseClick(target, Qt::LeftButton);
    });
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sitePath = dir.filePath("site");
        QProcess admin;
        admin.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM), {"init-site", sitePath});
        ASSERT_TRUE(admin.waitForFinished(60000));
        ASSERT_EQ(admin.exitCode(), 0) << admin.readAllStandardError().toStdString();
    }

    // Reads the tree and checks the window titled like `window`: every input and button
    // named, and each of `expected` ("role: name") present.
    void checkWindow(QWidget* window, const QStringList& expected)
    {
        ASSERT_TRUE(window);
        const QString title = window->windowTitle();
        QString error;
        const QList<Accessible> tree = readAccessibilityTree(&error);
        ASSERT_FALSE(tree.isEmpty())
            << "the accessibility bus gave nothing: " << error.toStdString();
        QStringList seen, unnamed;
        for (const Accessible& a : tree) {
            if (a.window != title) continue;
            for (const QString& name : a.spokenNames()) seen << a.role + ": " + name.trimmed();
            if ((isInput(a) || isButton(a)) && a.spokenNames().join("").trimmed().isEmpty())
                unnamed << a.role;
        }
        ASSERT_FALSE(seen.isEmpty()) << "no window named " << title.toStdString();
        EXPECT_TRUE(unnamed.isEmpty())
            << title.toStdString() << ": unnamed " << unnamed.join(", ").toStdString();
        for (const QString& wanted : expected) {
            const QString name = wanted.section(": ", 1);
            EXPECT_TRUE(seen.contains(wanted))
                << title.toStdString() << " lacks " << wanted.toStdString() << "; named so: "
                << seen.filter(QRegularExpression(": " + QRegularExpression::escape(name) + "$"))
                       .join(", ")
                       .toStdString();
        }
        ++windowsChecked;
    }

    // The picture-only keyboard button: a name, and the same words as its tooltip.
    void checkKeyboardButton(QWidget* window)
    {
        QString error;
        const QList<Accessible> tree = readAccessibilityTree(&error);
        bool found = false;
        for (const Accessible& a : tree)
            if (a.window == window->windowTitle() && a.name == "On-screen keyboard") {
                found = true;
                EXPECT_EQ(a.role, "push button");
                EXPECT_EQ(a.description, "On-screen keyboard") << "its tooltip";
            }
        EXPECT_TRUE(found) << window->windowTitle().toStdString() << error.toStdString();
    }

    QTemporaryDir dir;
    QString sitePath;
    UiScript script;
    int windowsChecked = 0;
};

TEST_F(AccessibilityTest, LogInMainRegistrationAndListNameEveryInputAndButton)
{
    script.onTimeout = [](const QString& step) {
        ADD_FAILURE() << "timed out at " << step.toStdString();
    };
    script.step(
        "the log-in", [] { return inFront("frmQRM999"); },
        [this] {
            QWidget* logIn = modal();
            checkWindow(logIn, {"text: User Code", "password text: Password", "push button: OK",
                                "push button: Cancel", "push button: On-screen keyboard"});
            checkKeyboardButton(logIn);
            child<QLineEdit>(logIn, "edUserCode")->setText("DEMO");
            child<QLineEdit>(logIn, "edUserPswd")->setText("DEMO1");
            clickLater(logIn, "btnOK");
        });
    script.step(
        "the main window", [] { return mainWindow() && mainWindow()->started() && !modal(); },
        [this] {
            checkWindow(mainWindow(),
                        {"combo box: Select your Branch", "push button: Register Member",
                         "push button: View Members", "push button: Close Application"});
            clickLater(mainWindow(), "btnRegister");
        });
    script.step(
        "the registration window", [] { return inFront("frmQRM100"); },
        [this] {
            QWidget* window = modal();
            // The keyboard shows, so that its keys are read too.
            child<QPushButton>(window, "btnKeyboard")->click();
            checkWindow(window, {"text: Members Name",
                                 "combo box: Title",
                                 "combo box: Gender",
                                 "text: Card Number",
                                 "text: Date of Birth",
                                 "text: I.D. / Reg No.",
                                 "text: Cell Phone",
                                 "text: Member No.",
                                 "text: Points",
                                 "text: Customer Address line 1",
                                 "text: Customer Address line 4",
                                 "text: Postal Code",
                                 "text: Telephone",
                                 "text: E-Mail",
                                 "list: Member Categories",
                                 "push button: Save",
                                 "push button: Cancel",
                                 "push button: Apostrophe",
                                 "check box: Accented letters",
                                 "push button: Q"});
            checkKeyboardButton(window);
            clickLater(window, "btnCancel");
        });
    script.step(
        "the close question", [] { return inFront("frmCMN004"); },
        [] { clickLater(modal(), "btnYes"); });
    script.step(
        "back in the main window", [] { return !modal() && mainWindow(); },
        [] { clickLater(mainWindow(), "btnViewMembers"); });
    script.step(
        "the member list", [] { return inFront("frmQRM200"); },
        [this] {
            QWidget* list = modal();
            child<QPushButton>(list, "btnSearch")->click();
            checkWindow(list, {"text: Search text", "table: Members", "push button: Cell No.",
                               "push button: Name", "push button: Exit Search",
                               "push button: Close", "push button: Hash"});
            clickLater(list, "btnCancel");
        });
    script.step(
        "close the program", [] { return !modal() && mainWindow(); },
        [] { clickLater(mainWindow(), "btnClose"); });
    script.step(
        "the close question of the program", [] { return inFront("frmCMN004"); },
        [] { clickLater(modal(), "btnYes"); });

    QDir::setCurrent(sitePath);
    script.start();
    runProgram({});
    EXPECT_TRUE(script.finished()) << script.failure().toStdString() << " (stopped at "
                                   << script.stepReached().toStdString() << ")";
    EXPECT_EQ(windowsChecked, 4);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt serves the accessibility bus without asking whether a screen reader runs.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

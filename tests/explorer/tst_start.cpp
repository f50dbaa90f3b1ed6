#include "content/ReadingQueue.h"
#include "dialogs/SettingsStore.h"
#include "explorer/AfterPaint.h"
#include "explorer/ContentProgress.h"
#include "explorer/ListModel.h"
#include "explorer/MainWindow.h"
#include "explorer/NavigationTree.h"
#include "explorer/RemindersCommand.h"
#include "harness/ScriptedPrompter.h"
#include "harness/ServerDatabase.h"
#include "harness/TestRegister.h"
#include "options/OptionStore.h"
#include "store/DefaultRegister.h"
#include "support/SelectionState.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kartella;
using namespace kartella::test;

namespace {

// Answers as the scripted prompter, and notes each message shown under the busy pointer.
class CursorWatch final : public Prompter
{
public:
    explicit CursorWatch(ScriptedPrompter& answers)
        : m_answers(answers)
    {
        Prompter::setInstance(this);
    }
    ~CursorWatch() override { Prompter::setInstance(&m_answers); }
    CursorWatch(const CursorWatch&) = delete;
    CursorWatch& operator=(const CursorWatch&) = delete;

    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        if (QGuiApplication::overrideCursor())
            ++busyMessages;
        return m_answers.msgBox(prompt, style, title);
    }
    QString openFile(const OpenFileRequest& request) override { return m_answers.openFile(request); }
    QString chooseFolder(const QString& prompt) override { return m_answers.chooseFolder(prompt); }

    int busyMessages = 0;

private:
    ScriptedPrompter& m_answers;
};

// Answers as the scripted prompter, after running an action at each question.
class QuestionHook final : public Prompter
{
public:
    QuestionHook(ScriptedPrompter& answers, std::function<void()> action)
        : m_answers(answers)
        , m_action(std::move(action))
    {
        Prompter::setInstance(this);
    }
    ~QuestionHook() override { Prompter::setInstance(&m_answers); }
    QuestionHook(const QuestionHook&) = delete;
    QuestionHook& operator=(const QuestionHook&) = delete;

    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        m_action();
        return m_answers.msgBox(prompt, style, title);
    }
    QString openFile(const OpenFileRequest& request) override { return m_answers.openFile(request); }
    QString chooseFolder(const QString& prompt) override { return m_answers.chooseFolder(prompt); }

private:
    ScriptedPrompter& m_answers;
    std::function<void()> m_action;
};

// Takes an option out of the options file, as the first start finds it.
void forgetOption(const QString& name)
{
    QFile file(optionsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();
    lines.removeIf(
        [&name](const QString& line) { return line.startsWith(name + u'=', Qt::CaseInsensitive); });
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(u'\n').toUtf8());
}

// The names in a folder, its subfolders' included.
QStringList folderContents(const QString& folder)
{
    QStringList found;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    found.sort();
    return found;
}
// The main window started on the options' register where it finds none: the message is
// answered, and the offers of the settings are counted.
struct StartWithoutRegister
{
    ScriptedPrompter prompter;
    MainWindow window;
    int settingsOffered = 0;

    StartWithoutRegister()
    {
        prompter.answer(MsgBoxResult::Ok);
        window.openSettings = [this] { ++settingsOffered; };
        window.show();
        window.load();
    }
};

} // namespace

class StartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { selection() = SelectionState(); }

    // A register file that isn't there (a share not mounted yet) is named, and the user
    // settles it: nothing takes its place in the options unless the user chooses a file.
    void missingRegisterIsTheUsersToSettle_data()
    {
        QTest::addColumn<QList<int>>("answers"); // Yes: Try Again, No: Choose Another, Cancel: Settings
        QTest::addColumn<QString>("chosenFile"); // for Choose Another; "" is Cancel
        QTest::addColumn<bool>("appears"); // the register turns up while the question is shown
        QTest::addColumn<QString>("opened"); // "missing", "chosen" or "" (the settings)
        const QList<int> tryAgain {MsgBoxResult::Yes};
        const QList<int> choose {MsgBoxResult::No};
        const QList<int> settings {MsgBoxResult::Cancel};
        QTest::newRow("Open Settings") << settings << "" << false << "";
        QTest::newRow("Try Again while missing, then Settings") << tryAgain + settings << "" << false << "";
        QTest::newRow("Try Again once mounted") << tryAgain << "" << true << "missing";
        QTest::newRow("Choose Another") << choose << "chosen" << false << "chosen";
        QTest::newRow("Choose Another cancelled, then Settings") << choose + settings << "" << false << "";
    }

    void missingRegisterIsTheUsersToSettle()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, chosenFile);
        QFETCH(bool, appears);
        QFETCH(QString, opened);
        TestRegister reg;
        reg.insert("tbl_Document_Categories", {{"DokKategorija", "Sutartys"}});
        const QString missing = reg.dir() + "/share/Kartella.mdb";
        const QString chosen = reg.dir() + "/Other.mdb";
        QVERIFY(QFile::copy(reg.path(), chosen));
        setRegValue("DbLocation", missing);
        const bool defaultThere = QFileInfo::exists(MainWindow::defaultDbLocation());

        ScriptedPrompter prompter;
        for (const int answer : answers)
            prompter.answer(answer);
        if (answers.contains(MsgBoxResult::No))
            prompter.answerFile(chosenFile.isEmpty() ? QString() : chosen);
        // The share is mounted while the question waits.
        QuestionHook mount(prompter, [&] {
            if (appears && QDir().mkpath(reg.dir() + "/share"))
                QFile::copy(reg.path(), missing);
        });
        MainWindow w;
        int settingsOpened = 0;
        w.openSettings = [&settingsOpened] { ++settingsOpened; };
        w.show();
        w.load();

        QVERIFY(prompter.allAnswered());
        const QString expected = opened == "chosen" ? chosen : missing;
        QCOMPARE(getRegValue("DbLocation"), expected);
        QCOMPARE(w.findChild<QLabel*>("pnSource")->text(), "Source : " + expected + "   ");
        // Each question names the register, as the options name it, and offers three ways on.
        QCOMPARE(prompter.prompts().size(), answers.size());
        for (const auto& prompt : prompter.prompts()) {
            QCOMPARE(prompt.title, QString("Register not found"));
            QCOMPARE(prompt.style, MsgBoxStyle::YesNoCancel + MsgBoxStyle::Exclamation);
            QVERIFY2(prompt.text.startsWith("The register " + missing + " cannot be found."),
                qPrintable(prompt.text));
        }
        if (answers.contains(MsgBoxResult::No)) {
            QCOMPARE(prompter.fileRequests.size(), 1);
            QCOMPARE(prompter.fileRequests.first().pattern, QString("*.mdb"));
        }
        QCOMPARE(settingsOpened, opened.isEmpty() ? 1 : 0);
        QCOMPARE(w.tree()->nodeCount() > 0, !opened.isEmpty());
        // Neither the default register nor the missing one is made behind the user's back.
        QCOMPARE(QFileInfo::exists(MainWindow::defaultDbLocation()), defaultThere);
        QCOMPARE(QFileInfo::exists(missing), appears);
    }

    // The first start, whose options name no register yet, takes the default one without a
    // question.
    void firstStartTakesTheDefaultRegister_data()
    {
        QTest::addColumn<bool>("absent");
        QTest::newRow("DbLocation absent") << true;
        QTest::newRow("DbLocation empty") << false;
    }

    void firstStartTakesTheDefaultRegister()
    {
        QFETCH(bool, absent);
        TestRegister reg;
        if (absent)
            forgetOption("DbLocation");
        else
            setRegValue("DbLocation", "");
        QCOMPARE(getRegValue("DbLocation"), absent ? QString("Not Found") : QString());
        ScriptedPrompter prompter;
        prompter.answer(MsgBoxResult::Ok);
        MainWindow w;
        int settingsOpened = 0;
        w.openSettings = [&settingsOpened] { ++settingsOpened; };
        w.show();
        w.load();
        QCOMPARE(getRegValue("DbLocation"), MainWindow::defaultDbLocation());
        // The default register isn't there either: the one message is the connection's.
        QCOMPARE(prompter.prompts().size(), 1);
        QCOMPARE(prompter.prompts().first().title, QString("Connection to database error:"));
        QVERIFY(prompter.prompts().first().text.contains(MainWindow::defaultDbLocation()));
        QCOMPARE(settingsOpened, 1);
    }

    // An installed program (its folder not writable) keeps its register in the user's data
    // folder and offers to create it at the first start.
    void installedProgramOffersItsDefaultRegister_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("Yes creates and opens it") << true;
        QTest::newRow("No gives the connection message") << false;
    }

    void installedProgramOffersItsDefaultRegister()
    {
        QFETCH(bool, create);
        TestRegister reg; // the options of a first start, which name no register
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        setProgramFolderWritableCheck([] { return false; });
        const auto restore = qScopeGuard([] {
            setProgramFolderWritableCheck(nullptr);
            qunsetenv("XDG_DATA_HOME");
        });
        QCOMPARE(
            defaultRegisterPath("/opt/k/bin", true), QDir::toNativeSeparators("/opt/k/bin/Kartella.mdb"));
        const QString expected = QDir::toNativeSeparators(data.path() + "/Kartella/Kartella.mdb");
        QCOMPARE(MainWindow::defaultDbLocation(), expected);

        forgetOption("DbLocation");
        ScriptedPrompter prompter;
        prompter.answer(create ? MsgBoxResult::Yes : MsgBoxResult::No);
        if (!create)
            prompter.answer(MsgBoxResult::Ok);
        MainWindow w;
        int settingsOpened = 0;
        w.openSettings = [&settingsOpened] { ++settingsOpened; };
        w.show();
        w.load();
        QCOMPARE(getRegValue("DbLocation"), expected);
        const auto question = prompter.prompts().first();
        QCOMPARE(question.style, MsgBoxStyle::YesNo + MsgBoxStyle::Question);
        QVERIFY(question.text.contains(expected));
        QCOMPARE(QFileInfo::exists(expected), create);
        QCOMPARE(prompter.prompts().size(), create ? 1 : 2);
        QCOMPARE(settingsOpened, create ? 0 : 1);
        QCOMPARE(w.tree()->nodeCount() > 0, create);
    }

    // A register another program holds locked: the start reports it after a few seconds,
    // in the connection message, instead of waiting the full time of each statement.
    void lockedRegisterIsReportedSoon()
    {
        const QString sqlite = QStandardPaths::findExecutable("sqlite3");
        if (sqlite.isEmpty())
            QSKIP("sqlite3 is not installed: no other program can lock the register");
        TestRegister reg;
        setRegValue("DbLocation", reg.path());
        QProcess locker;
        locker.start(sqlite, {reg.path()});
        QVERIFY(locker.waitForStarted());
        locker.write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
        QVERIFY(locker.waitForReadyRead(10000));
        QCOMPARE(locker.readAll().trimmed(), QByteArray("locked"));

        ScriptedPrompter prompter;
        prompter.answer(MsgBoxResult::Ok);
        MainWindow w;
        int settingsOffered = 0;
        w.openSettings = [&] { ++settingsOffered; };
        QElapsedTimer started;
        started.start();
        w.show();
        w.load();
        const qint64 waited = started.elapsed();
        locker.write("ROLLBACK;\n.quit\n");
        locker.closeWriteChannel();
        locker.waitForFinished();

        QCOMPARE(prompter.prompts().size(), 1);
        const auto prompt = prompter.prompts().first();
        QCOMPARE(prompt.title, QString("Connection to database error:"));
        QVERIFY2(prompt.text.contains("locked"), qPrintable(prompt.text));
        QCOMPARE(settingsOffered, 1);
        // The full wait is ten seconds a statement; the start takes a few in all.
        QVERIFY2(waited < 8000, qPrintable(QString::number(waited)));
    }

    // A register on a server is opened as the options name it: never replaced by the
    // default register, never created, never looked for on disk. One that can't be reached
    // fails as a register file that can't be opened: the connection message, then the
    // settings, with no busy pointer left over either.
    void serverLocationIsKeptAtStart_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("installed");
        const QString refused = "postgresql://nobody@127.0.0.1:1/none";
        QTest::newRow("postgresql://") << refused << false;
        QTest::newRow("installed program") << refused << true;
        QTest::newRow("postgres://, upper case") << "POSTGRES://nobody@127.0.0.1:1/none" << false;
        QTest::newRow("parameters") << refused + "?connect_timeout=5&application_name=k" << true;
        QTest::newRow("blanks around") << "  " + refused + " " << false;
    }

    void serverLocationIsKeptAtStart()
    {
        QFETCH(QString, location);
        QFETCH(bool, installed);
        TestRegister reg;
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        if (installed)
            setProgramFolderWritableCheck([] { return false; });
        const auto restore = qScopeGuard([] {
            setProgramFolderWritableCheck(nullptr);
            qunsetenv("XDG_DATA_HOME");
        });
        const bool defaultThere = QFileInfo::exists(MainWindow::defaultDbLocation());
        setRegValue("DbLocation", location);
        const QStringList registerFolder = folderContents(reg.dir());
        const QStringList workingFolder = folderContents(QDir::currentPath());

        ScriptedPrompter prompter;
        prompter.answer(MsgBoxResult::Ok);
        CursorWatch watch(prompter);
        MainWindow w;
        int settingsOpened = 0;
        bool busyOverSettings = false;
        w.openSettings = [&] {
            ++settingsOpened;
            busyOverSettings = QGuiApplication::overrideCursor() != nullptr;
        };
        w.show();
        w.load();

        QCOMPARE(getRegValue("DbLocation"), location);
        QCOMPARE(w.findChild<QLabel*>("pnSource")->text(), "Source : " + location + "   ");
        QCOMPARE(prompter.prompts().size(), 1);
        const auto prompt = prompter.prompts().first();
        QCOMPARE(prompt.title, QString("Connection to database error:"));
        QCOMPARE(prompt.style, MsgBoxStyle::OkOnly + MsgBoxStyle::Critical);
        QVERIFY2(prompt.text.startsWith("Error: -2147467259 "), qPrintable(prompt.text));
        QVERIFY(prompt.text.endsWith("\rSelect correct database type and file, please!"));
        QCOMPARE(settingsOpened, 1);
        QCOMPARE(watch.busyMessages, 0);
        QVERIFY(!busyOverSettings);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(w.documentModel()->itemCount(), 0);
        QCOMPARE(w.tree()->nodeCount(), 0);
        // Nothing made on disk: no default register, nothing beside the test's register,
        // nothing in the working folder (where a location taken as a relative path would go).
        QCOMPARE(QFileInfo::exists(MainWindow::defaultDbLocation()), defaultThere);
        QCOMPARE(folderContents(data.path()), QStringList());
        QCOMPARE(folderContents(reg.dir()), registerFolder);
        QCOMPARE(folderContents(QDir::currentPath()), workingFolder);
    }

    // A zero-byte file named as the register fails like any file that is no register.
    void emptyFileIsNoRegister()
    {
        TestRegister reg;
        const QString empty = reg.dir() + "/Empty.mdb";
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        setRegValue("DbLocation", empty);
        StartWithoutRegister start;
        QCOMPARE(start.prompter.prompts().size(), 1);
        const auto prompt = start.prompter.prompts().first();
        QCOMPARE(prompt.title, QString("Connection to database error:"));
        QCOMPARE(prompt.style, MsgBoxStyle::OkOnly + MsgBoxStyle::Critical);
        QVERIFY(prompt.text.startsWith("Error: -2147467259 "));
        QVERIFY(prompt.text.contains(empty));
        QCOMPARE(start.settingsOffered, 1);
        QCOMPARE(QFileInfo(empty).size(), 0);
        QCOMPARE(getRegValue("DbLocation"), empty);
    }

    // A database on the server without a register gets the message an empty register file
    // gets, naming the database, and the settings: not a silent tree without a root.
    void emptyServerDatabaseIsNoRegister()
    {
        if (!ServerDatabase::available())
            QSKIP(qPrintable(ServerDatabase::skipReason()));
        TestRegister reg;
        ServerDatabase empty;
        QVERIFY(empty.isValid());
        setRegValue("DbLocation", empty.location());
        StartWithoutRegister start;
        QCOMPARE(start.prompter.prompts().size(), 1);
        const auto prompt = start.prompter.prompts().first();
        QCOMPARE(prompt.title, QString("Connection to database error:"));
        QCOMPARE(prompt.style, MsgBoxStyle::OkOnly + MsgBoxStyle::Critical);
        QVERIFY2(prompt.text.startsWith("Error: -2147467259 "), qPrintable(prompt.text));
        QVERIFY2(prompt.text.contains(withoutPasswords(empty.location()) + "' holds no register"),
            qPrintable(prompt.text));
        QCOMPARE(start.settingsOffered, 1);
        QCOMPARE(start.window.tree()->nodeCount(), 0);
        QCOMPARE(getRegValue("DbLocation"), empty.location());
    }

    // The due reminders' count and the walk of the files read the whole register: they wait
    // until the window has painted its first screen. A stop before then keeps the walk from
    // starting; a window that isn't shown, which nothing paints, starts them at once.
    void registerWideWorkWaitsForThePaint()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        {
            MainWindow w;
            w.show();
            w.load();
            auto* reading = w.findChild<ContentProgress*>();
            QVERIFY(!reading->queue().isRunning());
            QVERIFY(w.reminders()->counting());
            QCOMPARE(w.findChild<QLabel*>("pnReminders")->text(), QString());
            w.repaint();
            // The paint lets them go, not the wait that a window never painted gets.
            QTRY_VERIFY_WITH_TIMEOUT(reading->queue().isRunning(), AfterPaint::MaxWaitMs / 2);
            QTRY_COMPARE(w.findChild<QLabel*>("pnReminders")->text(), QString("No reminders due"));
            QVERIFY(!w.reminders()->counting());

            w.load();
            reading->stop();
            w.repaint();
            QTRY_VERIFY(!w.reminders()->counting());
            QVERIFY(!reading->queue().isRunning());
        }
        MainWindow hidden;
        hidden.load();
        QVERIFY(hidden.findChild<ContentProgress*>()->queue().isRunning());
        QVERIFY(prompter.prompts().isEmpty());
    }

    // A location with a password that reached the options by other means than the settings
    // dialog: neither the source panel nor the connection message shows the password.
    void passwordIsNeverShown()
    {
        TestRegister reg;
        setRegValue("DbLocation", "postgresql://nobody:Secret123@127.0.0.1:1/none");
        ScriptedPrompter prompter;
        prompter.answer(MsgBoxResult::Ok);
        MainWindow w;
        w.openSettings = [] {};
        w.show();
        w.load();
        QCOMPARE(prompter.prompts().size(), 1);
        QVERIFY2(!prompter.prompts().first().text.contains("Secret123"),
            qPrintable(prompter.prompts().first().text));
        QCOMPARE(
            w.findChild<QLabel*>("pnSource")->text(), "Source : postgresql://nobody@127.0.0.1:1/none   ");
    }
};

QTEST_MAIN(StartTest)
#include "tst_start.moc"

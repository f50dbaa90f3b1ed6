#include "dialogs/AboutDialog.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsStore.h"
#include "dialogs/SystemInfo.h"
#include "explorer/MainWindow.h"
#include "explorer/NavigationTree.h"
#include "harness/ScriptedPrompter.h"
#include "harness/TestRegister.h"
#include "options/OptionStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kartella;
using namespace kartella::test;

namespace {

QString escapeQuestion()
{
    return QStringLiteral(
        "You have settings changes that have not applied.\r\n\r\nDo you want to apply these now?");
}

// The keys of the ini file in the order its lines stand.
QStringList iniKeyOrder()
{
    QFile file(iniFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.contains(u'=') && !line.startsWith(u'['))
            keys.append(line.left(line.indexOf(u'=')));
    }
    return keys;
}

// The settings dialog as the user sees it, shown so that focus and keys work.
struct Settings
{
    SettingsDialog dialog;

    Settings()
    {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("The dialog didn't become active");
    }

    template<class T = QWidget>
    T* control(const QString& name)
    {
        return dialog.findChild<T*>(name);
    }
    void type(const QString& box, const QString& text)
    {
        auto* edit = control<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Presses a button, check box or option button with the space bar.
    void press(const QString& button)
    {
        auto* widget = control(button);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
    }
    void escape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }
    QString sample() { return control<QLineEdit>(QStringLiteral("txtSample"))->text(); }
};

QStringList categoryNodeTexts(MainWindow& window)
{
    QStringList texts;
    for (int index = 1; index <= window.tree()->nodeCount(); ++index) {
        const QTreeWidgetItem* node = window.tree()->nodeByIndex(index);
        if (node && NavigationTree::nodeKey(node).startsWith(u'a'))
            texts.append(node->text(0));
    }
    return texts;
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each control: what it stores at once, whether the sample follows, and whether Esc
    // then asks. No to the question closes without writing the ini file or the options.
    void controlReactions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed"); // empty: pressed with the space bar
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("sample"); // empty: unchanged
        const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        const QString shortDate = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
        QTest::newRow("Separator1") << "Separ1"
                                    << "#"
                                    << "Separator1"
                                    << "#" << true << "AGR#" + date + "/1";
        QTest::newRow("Separator1 cleared") << "Separ1"
                                            << ""
                                            << "Separator1"
                                            << "" << true << "AGR" + date + "/1";
        QTest::newRow("Separator2") << "Separ2"
                                    << "."
                                    << "Separator2"
                                    << "." << true << "AGR-" + date + ".1";
        QTest::newRow("Use Mnemonic") << "chkUseMnemonic"
                                      << ""
                                      << "UseMnemonic"
                                      << "0" << true << date + "/1";
        QTest::newRow("Create Automatically") << "chkCreateIndexAuto"
                                              << ""
                                              << "AutoRegIndex"
                                              << "0" << false << "";
        QTest::newRow("date style") << "Option_4"
                                    << ""
                                    << "IndexStyle"
                                    << "4" << false << "AGR-" + shortDate + "/1";
        QTest::newRow("naming system") << "optFileName_2"
                                       << ""
                                       << "FileName"
                                       << "2" << false << "";
        QTest::newRow("company") << "txtCompany"
                                 << "Acme"
                                 << ""
                                 << "" << false << "";
        QTest::newRow("state") << "State"
                               << "Vilnius"
                               << ""
                               << "" << false << "";
        QTest::newRow("filter by date") << "FilterByDate"
                                        << ""
                                        << "Filter"
                                        << "0" << false << "";
        QTest::newRow("network") << "network"
                                 << ""
                                 << "Network"
                                 << "0" << false << "";
        QTest::newRow("default folder") << "visidok"
                                        << "/srv/docs"
                                        << ""
                                        << "" << true << "";
        QTest::newRow("name") << "name"
                              << "Ona"
                              << ""
                              << "" << true << "";
        QTest::newRow("street") << "address"
                                << "Gedimino 1"
                                << ""
                                << "" << true << "";
        QTest::newRow("city") << "city"
                              << "Kaunas"
                              << ""
                              << "" << true << "";
        QTest::newRow("country") << "Country"
                                 << "Lietuva"
                                 << ""
                                 << "" << true << "";
        QTest::newRow("postal code") << "post"
                                     << "LT-01103"
                                     << ""
                                     << "" << true << "";
        QTest::newRow("register location") << "txtDbLocation"
                                           << "/tmp/other.mdb"
                                           << "DbLocation"
                                           << "" << true << "";
    }

    void controlReactions()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, option);
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        QFETCH(QString, sample);
        TestRegister reg;
        ScriptedPrompter prompter;
        const QString location = getRegValue("DbLocation");
        Settings s;
        const QString sampleBefore = s.sample();
        QCOMPARE(sampleBefore, "AGR-" + QDate::currentDate().toString("yyyyMMdd") + "/1");
        QVERIFY(!s.dialog.settingsChanged());
        if (s.control<QLineEdit>(control))
            s.type(control, typed);
        else
            s.press(control);
        QCOMPARE(s.dialog.settingsChanged(), asks);
        QCOMPARE(s.sample(), sample.isEmpty() ? sampleBefore : sample);
        if (option == "DbLocation")
            QCOMPARE(getRegValue(option), location); // only OK writes it
        else if (!option.isEmpty() && option != "Filter" && option != "Network")
            QCOMPARE(getRegValue(option), stored);

        if (asks)
            prompter.answer(MsgBoxResult::No);
        s.escape();
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(prompter.prompts().size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(prompter.prompts().first().text, escapeQuestion());
            QCOMPARE(prompter.prompts().first().title, "Warning");
            QCOMPARE(prompter.prompts().first().style, MsgBoxStyle::YesNoCancel | MsgBoxStyle::Exclamation);
        }
        // Nothing that waits for OK was written.
        QVERIFY(!QFile::exists(iniFilePath()));
        QCOMPARE(getRegValue("Filter"), "0");
        QCOMPARE(getRegValue("Network"), "0");
        QCOMPARE(getRegValue("DbLocation"), location);
        QCOMPARE(getRegValue("Provider"), "Microsoft.Jet.OLEDB.4.0");
    }

    // Cancel keeps what was stored at once; the answers to the Esc question.
    void closingKeepsOrWrites_data()
    {
        QTest::addColumn<int>("answer"); // 0: Cancel button instead of Esc
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("iniWritten");
        QTest::newRow("Cancel button") << 0 << true << false;
        QTest::newRow("Esc, Yes") << MsgBoxResult::Yes << true << true;
        QTest::newRow("Esc, No") << MsgBoxResult::No << true << false;
        QTest::newRow("Esc, Cancel") << MsgBoxResult::Cancel << false << false;
    }

    void closingKeepsOrWrites()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, iniWritten);
        TestRegister reg;
        ScriptedPrompter prompter;
        Settings s;
        s.type("Separ1", "_");
        s.type("city", "Kaunas");
        if (answer == 0) {
            s.press("btnCancel");
        } else {
            prompter.answer(answer);
            s.escape();
        }
        QCOMPARE(s.dialog.isVisible(), !closed);
        QCOMPARE(getRegValue("Separator1"), "_");
        QCOMPARE(QFile::exists(iniFilePath()), iniWritten);
        if (iniWritten)
            QCOMPARE(getIniValue("City"), "Kaunas");
        QVERIFY(prompter.allAnswered());
    }

    // OK writes every ini key in its order, the check boxes with a leading blank, the
    // texts exactly as typed; a missing key loads as the default and goes back as it.
    void okWritesTheIniFileInOrder()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        Settings s;
        QCOMPARE(s.control<QLineEdit>("visidok")->text(), iniDefaultValue());
        QCOMPARE(s.control<QLineEdit>("txtCompany")->text(), iniDefaultValue());
        s.type("name", "Ona Petraitiene");
        s.type("address", " Gedimino pr. 1 ");
        s.type("post", "");
        s.press("FilterByDate");
        s.press("btnOk");
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(iniKeyOrder(),
            QStringList({"AllDocs", "FilterByDateOn", "Network", "Company", "Name", "Address", "City",
                "Country", "State", "Postal_Code"}));
        QCOMPARE(getIniValue("AllDocs"), iniDefaultValue());
        QCOMPARE(getIniValue("FilterByDateOn"), " 1");
        QCOMPARE(getIniValue("Network"), " 0");
        QCOMPARE(getIniValue("Company"), iniDefaultValue());
        QCOMPARE(getIniValue("Name"), "Ona Petraitiene");
        QCOMPARE(getIniValue("Address"), " Gedimino pr. 1 ");
        QCOMPARE(getIniValue("Postal_Code"), "");
        QCOMPARE(getRegValue("Filter"), "1");
        QCOMPARE(getRegValue("Network"), "0");
        QCOMPARE(getRegValue("DbLocation"), reg.path());
        QVERIFY(prompter.prompts().isEmpty());

        // The next opening shows what was written, trailing separators as they stand.
        writeIniValue("AllDocs", "C:\\Docs\\");
        Settings again;
        QCOMPARE(again.control<QLineEdit>("visidok")->text(), "C:\\Docs\\");
        QCOMPARE(again.control<QLineEdit>("address")->text(), " Gedimino pr. 1 ");
        QVERIFY(again.control<QCheckBox>("FilterByDate")->isChecked());
        again.press("btnOk");
        QCOMPARE(getIniValue("AllDocs"), "C:\\Docs\\");
    }

    // The folder chooser: Cancel leaves the box; a folder goes into it as a change.
    void defaultFolderFromChooser()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        Settings s;
        prompter.answerFolder(QString());
        s.press("btnDefaultFolder");
        QCOMPARE(s.control<QLineEdit>("visidok")->text(), iniDefaultValue());
        QVERIFY(!s.dialog.settingsChanged());
        prompter.answerFolder("/srv/docs");
        s.press("btnDefaultFolder");
        QCOMPARE(prompter.folderPrompts,
            QStringList({"Select the Default Folder for new documents",
                "Select the Default Folder for new documents"}));
        QCOMPARE(s.control<QLineEdit>("visidok")->text(), "/srv/docs");
        QVERIFY(s.dialog.settingsChanged());
        s.press("btnOk");
        QCOMPARE(getIniValue("AllDocs"), "/srv/docs");
    }

    // The provider follows a picked item only; typed text or an unknown provider keep it.
    void databaseType_data()
    {
        QTest::addColumn<QString>("storedProvider");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("action"); // "pick", "type"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("provider");
        const QString jet4 = "Microsoft.Jet.OLEDB.4.0";
        const QString jet351 = "Microsoft.Jet.OLEDB.3.51";
        QTest::newRow("pick 97, OK") << jet4 << 0 << "pick" << true << jet351;
        QTest::newRow("pick 2000, OK") << jet351 << 1 << "pick" << true << jet4;
        QTest::newRow("pick 97, Esc") << jet4 << 0 << "pick" << false << jet4;
        QTest::newRow("typed text, OK") << jet4 << 0 << "type" << true << jet4;
        QTest::newRow("unknown provider, OK") << "Bogus" << -1 << "" << true << "Bogus";
    }

    void databaseType()
    {
        QFETCH(QString, storedProvider);
        QFETCH(int, shownIndex);
        QFETCH(QString, action);
        QFETCH(bool, ok);
        QFETCH(QString, provider);
        TestRegister reg;
        ScriptedPrompter prompter;
        setRegValue("Provider", storedProvider);
        Settings s;
        auto* type = s.control<QComboBox>("cboDbType");
        QCOMPARE(type->currentIndex(), shownIndex);
        QSignalSpy announced(&s.dialog, &SettingsDialog::databaseLocationChanged);
        type->setFocus();
        if (action == "pick") {
            QTest::keyClick(type, shownIndex == 0 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(type->currentIndex(), 1 - shownIndex);
            QVERIFY(!s.dialog.settingsChanged());
        } else if (action == "type") {
            type->lineEdit()->selectAll();
            QTest::keyClicks(type, "Access 2007");
            QVERIFY(s.dialog.settingsChanged());
        }
        if (ok) {
            s.press("btnOk");
        } else {
            s.escape(); // a picked item alone asks nothing
        }
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(getRegValue("Provider"), provider);
        QCOMPARE(announced.count(), 0);
        QVERIFY(prompter.prompts().isEmpty());
    }

    // The tree rebuilds after OK on a new register location, and only then.
    void newLocationRebuildsTheTree_data()
    {
        QTest::addColumn<bool>("newLocation");
        QTest::newRow("new provider alone") << false;
        QTest::newRow("new location") << true;
    }

    void newLocationRebuildsTheTree()
    {
        QFETCH(bool, newLocation);
        TestRegister reg;
        ScriptedPrompter prompter;
        reg.insert("tbl_Document_Categories", {{"DokKategorija", "Alpha"}});
        MainWindow window;
        window.show();
        window.load();
        QCOMPARE(categoryNodeTexts(window), QStringList({"Alpha"}));
        // The other register: this one with a second category.
        reg.insert("tbl_Document_Categories", {{"DokKategorija", "Gamma"}});
        const QString other = reg.dir() + "/Other.mdb";
        QVERIFY(QFile::copy(reg.path(), other));
        reg.exec("DELETE FROM tbl_Document_Categories WHERE DokKategorija = 'Gamma'");

        window.action("mnuOptions")->trigger();
        auto* dialog = window.findChild<SettingsDialog*>("frmSettings");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        if (newLocation) {
            prompter.answerFile(other);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnDbName"), Qt::LeftButton);
            QCOMPARE(prompter.fileRequests.first().title, "Select the Database File");
            QCOMPARE(prompter.fileRequests.first().filterLabel, "Access databases (*.mdb)");
            QCOMPARE(prompter.fileRequests.first().pattern, "*.mdb");
            QCOMPARE(prompter.fileRequests.first().startFolder, QString());
        } else {
            dialog->findChild<QComboBox*>("cboDbType")->setFocus();
            QTest::keyClick(dialog->findChild<QComboBox*>("cboDbType"), Qt::Key_Down);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QTRY_VERIFY(!window.findChild<SettingsDialog*>("frmSettings"));
        QTest::qWait(50);
        const QString source = window.findChild<QLabel*>("pnSource")->text();
        if (newLocation) {
            QCOMPARE(getRegValue("DbLocation"), other);
            QCOMPARE(source, "Source : " + other + "   ");
            QCOMPARE(categoryNodeTexts(window), QStringList({"Alpha", "Gamma"}));
        } else {
            QCOMPARE(getRegValue("DbLocation"), reg.path());
            QCOMPARE(getRegValue("Provider"), "Microsoft.Jet.OLEDB.3.51");
            QCOMPARE(source, "Source : " + reg.path() + "   ");
            QCOMPARE(categoryNodeTexts(window), QStringList({"Alpha"}));
        }
        QVERIFY(prompter.prompts().isEmpty());
    }

    // A register that can't be opened at start, a broken file or a server that can't be
    // reached: the message, then the settings dialog modally, showing the location as
    // written; a correct type and file, OK, and the tree is there without a restart.
    void brokenRegisterAtStartRecovers_data()
    {
        QTest::addColumn<QString>("location"); // empty: a file that is no register
        QTest::newRow("broken file") << QString();
        QTest::newRow("unreachable server") << "postgresql://nobody@127.0.0.1:1/none";
    }

    void brokenRegisterAtStartRecovers()
    {
        QFETCH(QString, location);
        TestRegister reg;
        ScriptedPrompter prompter;
        reg.insert("tbl_Document_Categories", {{"DokKategorija", "Alpha"}});
        setRegValue("Provider", "Bogus");
        if (location.isEmpty()) {
            location = reg.dir() + "/Broken.mdb";
            QFile junk(location);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a register");
            junk.close();
        }
        setRegValue("DbLocation", location);
        prompter.answer(MsgBoxResult::Ok);
        prompter.answerFile(reg.path());
        bool wasModal = false;
        int shownType = 0;
        QString shownLocation;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            wasModal = true;
            auto* type = dialog->findChild<QComboBox*>("cboDbType");
            shownType = type->currentIndex();
            shownLocation = dialog->findChild<QLineEdit*>("txtDbLocation")->text();
            type->setFocus();
            QTest::keyClick(type, Qt::Key_Down);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnDbName"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        MainWindow window;
        window.show();
        window.load();
        QVERIFY(wasModal);
        QCOMPARE(shownType, -1);
        QCOMPARE(shownLocation, location);
        QCOMPARE(prompter.prompts().size(), 1);
        QCOMPARE(prompter.prompts().first().title, "Connection to database error:");
        QTRY_COMPARE(categoryNodeTexts(window), QStringList({"Alpha"}));
        QCOMPARE(getRegValue("Provider"), "Microsoft.Jet.OLEDB.4.0");
        QCOMPARE(getRegValue("DbLocation"), reg.path());
        QCOMPARE(window.findChild<QLabel*>("pnSource")->text(), "Source : " + reg.path() + "   ");
        QCOMPARE(prompter.prompts().size(), 1);
        QVERIFY(prompter.allAnswered());
    }

    // A change to a server that can't be reached: the source panel shows the location as
    // typed, the rebuilt tree fails with the connection message and the settings open
    // again modally, with no busy pointer over either.
    void unreachableServerAfterAChange()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        reg.insert("tbl_Document_Categories", {{"DokKategorija", "Alpha"}});
        MainWindow window;
        window.show();
        window.load();
        QCOMPARE(categoryNodeTexts(window), QStringList({"Alpha"}));

        window.action("mnuOptions")->trigger();
        auto* dialog = window.findChild<SettingsDialog*>("frmSettings");
        QVERIFY(dialog);
        auto* box = dialog->findChild<QLineEdit*>("txtDbLocation");
        const QString server = "postgresql://nobody@127.0.0.1:1/none";
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, server);
        prompter.answer(MsgBoxResult::Ok);
        bool reopened = false;
        bool busy = true;
        QString shownAgain;
        // The settings come back modally from inside the refresh: answered from a timer.
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* again = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!again)
                return;
            watch.stop();
            reopened = true;
            busy = QGuiApplication::overrideCursor() != nullptr;
            shownAgain = again->findChild<QLineEdit*>("txtDbLocation")->text();
            QTest::mouseClick(again->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        });
        watch.start();
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(reopened);
        QVERIFY(!busy);
        QCOMPARE(shownAgain, server);
        QCOMPARE(getRegValue("DbLocation"), server);
        QCOMPARE(window.findChild<QLabel*>("pnSource")->text(), "Source : " + server + "   ");
        QCOMPARE(prompter.prompts().size(), 1);
        QCOMPARE(prompter.prompts().first().title, "Connection to database error:");
        QVERIFY(prompter.prompts().first().text.startsWith("Error: -2147467259 "));
        QCOMPARE(window.tree()->nodeCount(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A register on a server is typed into the location box and stored as typed, with no
    // file chosen or looked for; one that holds a password is refused, since the options
    // file would keep it, and nothing is stored until it is written without one.
    void typedServerLocation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("user, host, port") << "postgresql://kartella@db.example.org:5432/register" << false;
        QTest::newRow("host and port alone") << "postgresql://db.example.org:5432/register" << false;
        QTest::newRow("postgres://, no port") << "postgres://anna@10.0.0.7/kartella" << false;
        QTest::newRow("IPv6 and parameters")
            << "postgresql://kartella@[::1]:5433/reg?sslmode=require&connect_timeout=5" << false;
        QTest::newRow("empty password") << "postgresql://anna:@host/db" << false;
        QTest::newRow("blanks kept") << " postgresql://anna@host/db " << false;
        QTest::newRow("password") << "postgresql://anna:secret@host/db" << true;
        QTest::newRow("password of one letter") << "postgresql://anna:s@host:5432/db" << true;
        QTest::newRow("password holding @") << "POSTGRES://anna:p@ss@host/db" << true;
        QTest::newRow("password parameter")
            << "postgresql://anna@host/db?sslmode=require&password=secret" << true;
    }

    void typedServerLocation()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        TestRegister reg;
        ScriptedPrompter prompter;
        Settings s;
        auto* tabs = s.control<QTabWidget>("SSTab1");
        tabs->setCurrentIndex(3);
        const auto* hint = s.control<QLabel>("lblServerLocation");
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains("postgresql://user@host:port/database"));
        QVERIFY(hint->text().contains("PGPASSWORD"));
        QSignalSpy announced(&s.dialog, &SettingsDialog::databaseLocationChanged);
        const QString before = getRegValue("DbLocation");
        s.type("txtDbLocation", typed);
        if (refused) {
            prompter.answer(MsgBoxResult::Ok);
            // OK from another tab: the refusal shows the location again.
            QTest::keyClick(s.control("txtDbLocation"), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), 4);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(prompter.fileRequests.isEmpty());
        if (!refused) {
            QVERIFY(!s.dialog.isVisible());
            QCOMPARE(getRegValue("DbLocation"), typed);
            QCOMPARE(announced.count(), 1);
            QVERIFY(prompter.prompts().isEmpty());
            return;
        }
        QVERIFY(s.dialog.isVisible());
        QCOMPARE(getRegValue("DbLocation"), before);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(prompter.prompts().size(), 1);
        const auto refusal = prompter.prompts().first();
        QCOMPARE(refusal.title, "Application Settings");
        QCOMPARE(refusal.style, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation);
        QVERIFY(refusal.text.contains("password"));
        QVERIFY(refusal.text.contains("~/.pgpass"));
        QVERIFY(refusal.text.contains("PGPASSWORD"));
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), s.control("txtDbLocation"));
        // Written without the password, the location goes in.
        const QString withoutPassword = "postgresql://anna@host/db";
        s.type("txtDbLocation", withoutPassword);
        QTest::keyClick(s.control("txtDbLocation"), Qt::Key_Return);
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(getRegValue("DbLocation"), withoutPassword);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(prompter.prompts().size(), 1);
    }

    void versionLine_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("line");
        QTest::newRow("revision 0") << 1 << 2 << 0 << "Version 1.2.0";
        QTest::newRow("all 0") << 0 << 0 << 0 << "Version 0.0.0";
        QTest::newRow("two digits") << 10 << 0 << 12 << "Version 10.0.12";
    }

    void versionLine()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, line);
        QCOMPARE(kartella::versionLine(major, minor, revision), line);
    }

    void aboutBox()
    {
        ScriptedPrompter prompter;
        AboutDialog about;
        about.show();
        QCOMPARE(about.windowTitle(), "About Kartella");
        QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), "Kartella");
        QVERIFY(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$")
                    .match(about.findChild<QLabel*>("lblVersion")->text())
                    .hasMatch());
        QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), programVersionLine());
        QCOMPARE(about.findChild<QLabel*>("lblDescription")->text(),
            "The Documents Management Application for single users and small workgroups.");
        prompter.answer(MsgBoxResult::Ok);
        auto* sysInfo = about.findChild<QPushButton*>("cmdSysInfo");
        sysInfo->setFocus();
        QTest::keyClick(sysInfo, Qt::Key_Space);
        QCOMPARE(prompter.prompts().size(), 1);
        QCOMPARE(prompter.prompts().first().text, "System Information Is Unavailable At This Time");
        QCOMPARE(prompter.prompts().first().style, MsgBoxStyle::OkOnly);
        QCOMPARE(prompter.prompts().first().title, "Kartella");
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
    }

    // Where the tool is found: the first key names it; the second names its folder, and
    // counts only when the file is there.
    void systemInfoTool_data()
    {
        QTest::addColumn<bool>("firstKey");
        QTest::addColumn<bool>("secondKey");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("found"); // "path", "folder", or empty
        QTest::newRow("neither key") << false << false << false << "";
        QTest::newRow("first key") << true << false << false << "path";
        QTest::newRow("both keys") << true << true << true << "path";
        QTest::newRow("second key, tool there") << false << true << true << "folder";
        QTest::newRow("second key, tool gone") << false << true << false << "";
    }

    void systemInfoTool()
    {
        QFETCH(bool, firstKey);
        QFETCH(bool, secondKey);
        QFETCH(bool, fileThere);
        QFETCH(QString, found);
        QTemporaryDir folder;
        const QString tool = folder.filePath("MSINFO32.EXE");
        if (fileThere)
            QFile(tool).open(QIODevice::WriteOnly);
        const QString direct = "/opt/tools/msinfo32";
        const auto reader = [&](const QString& key, const QString& name) -> std::optional<QString> {
            if (firstKey && key == "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO" && name == "PATH")
                return direct;
            if (secondKey && key == "SOFTWARE\\Microsoft\\Shared Tools Location" && name == "MSINFO")
                return folder.path();
            return std::nullopt;
        };
        const QString expected = found == "path" ? direct : found == "folder" ? tool : QString();
        QCOMPARE(findSystemInfoTool(reader), expected);
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"

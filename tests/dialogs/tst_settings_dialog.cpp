#include "harness/Lithuanian.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsFixture.h"
#include "dialogs/SettingsStore.h"
#include "harness/ScriptedPrompter.h"
#include "harness/TestRegister.h"
#include "options/LanguageOption.h"
#include "options/OptionStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace kartella;
using namespace kartella::test;

class SettingsDialogTest : public QObject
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

    // OK writes the ini keys in their order, the check boxes with a leading blank, the
    // texts exactly as typed; a missing folder loads as the default and goes back as it, a
    // missing part of the address loads empty and is written only once typed.
    void okWritesTheIniFileInOrder()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        Settings s;
        QCOMPARE(s.control<QLineEdit>("visidok")->text(), iniDefaultValue());
        QCOMPARE(s.control<QLineEdit>("txtCompany")->text(), QString());
        s.type("name", "Ona Petraitiene");
        s.type("address", " Gedimino pr. 1 ");
        s.type("post", "");
        s.press("FilterByDate");
        s.press("btnOk");
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(iniKeyOrder(), QStringList({"AllDocs", "FilterByDateOn", "Network", "Name", "Address"}));
        QCOMPARE(getIniValue("AllDocs"), iniDefaultValue());
        QCOMPARE(getIniValue("FilterByDateOn"), " 1");
        QCOMPARE(getIniValue("Network"), " 0");
        QCOMPARE(findIniValue("Company"), std::nullopt);
        QCOMPARE(getIniValue("Name"), "Ona Petraitiene");
        QCOMPARE(getIniValue("Address"), " Gedimino pr. 1 ");
        QCOMPARE(findIniValue("Postal_Code"), std::nullopt);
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

    // The parts of the address the settings file lacks show empty boxes and stay out of
    // the file until the user types them; a part the file holds is written as the box
    // shows it, emptied too.
    void missingAddressKeysStayUnwritten()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        QVERIFY(writeIniValue("City", "Vilnius"));
        QVERIFY(writeIniValue("State", "Vilniaus apskr."));
        Settings s;
        const QStringList boxes = {"txtCompany", "name", "address", "Country", "post"};
        for (const QString& box : boxes)
            QVERIFY2(s.control<QLineEdit>(box)->text().isEmpty(), qPrintable(box));
        QCOMPARE(s.control<QLineEdit>("city")->text(), "Vilnius");
        // Typed and rubbed out again is as untouched.
        s.type("Country", "Lietuva");
        s.type("Country", "");
        s.type("txtCompany", "UAB Kartella");
        s.type("State", "");
        s.press("btnOk");
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(
            iniKeyOrder(), QStringList({"City", "State", "AllDocs", "FilterByDateOn", "Network", "Company"}));
        QCOMPARE(getIniValue("Company"), "UAB Kartella");
        QCOMPARE(getIniValue("City"), "Vilnius");
        QCOMPARE(getIniValue("State"), "");
        QVERIFY(prompter.prompts().isEmpty());

        // Opened again, with the same keys missing: OK leaves them out still.
        Settings again;
        QCOMPARE(again.control<QLineEdit>("name")->text(), QString());
        again.press("btnOk");
        QCOMPARE(
            iniKeyOrder(), QStringList({"City", "State", "AllDocs", "FilterByDateOn", "Network", "Company"}));
    }

    // A settings file that can't be written: the message says so, and the dialog stays with
    // what was typed and stores none of it, so that OK can be pressed again once mended.
    void unwritableSettingsFileKeepsTheDialog()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        // A folder in the settings file's place: no file can be written there.
        QVERIFY(QDir().mkpath(iniFilePath()));
        Settings s;
        QSignalSpy announced(&s.dialog, &SettingsDialog::databaseLocationChanged);
        const QString other = reg.dir() + "/Other.mdb";
        s.type("city", "Kaunas");
        s.press("FilterByDate");
        s.type("txtDbLocation", other);
        prompter.answer(MsgBoxResult::Ok);
        s.press("btnOk");

        QVERIFY(s.dialog.isVisible());
        QCOMPARE(prompter.prompts().size(), 1);
        const auto message = prompter.prompts().first();
        QVERIFY2(message.text.startsWith("Unable to write the settings file " + iniFilePath()),
            qPrintable(message.text));
        QVERIFY(message.text.contains("press OK again"));
        QCOMPARE(message.style, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation);
        QCOMPARE(s.control<QLineEdit>("city")->text(), "Kaunas");
        QVERIFY(s.control<QCheckBox>("FilterByDate")->isChecked());
        QCOMPARE(s.control<QLineEdit>("txtDbLocation")->text(), other);
        QVERIFY(s.dialog.settingsChanged());
        // The register stays the one in use, and the main window hears of no change.
        QCOMPARE(getRegValue("DbLocation"), reg.path());
        QCOMPARE(getRegValue("Filter"), "0");
        QCOMPARE(announced.count(), 0);

        // Mended: the same OK stores it all and closes.
        QVERIFY(QDir(iniFilePath()).removeRecursively());
        s.press("btnOk");
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(getIniValue("City"), "Kaunas");
        QCOMPARE(getIniValue("FilterByDateOn"), " 1");
        QCOMPARE(getRegValue("DbLocation"), other);
        QCOMPARE(getRegValue("Filter"), "1");
        QCOMPARE(announced.count(), 1);
        QCOMPARE(prompter.prompts().size(), 1);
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

    // The language is reached with its access key and picked with the arrow keys; only OK
    // stores it, Cancel and Esc leave the stored one, and a pending pick makes Esc ask.
    void languageChoice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("closing"); // "OK", "Cancel", "Esc"
        QTest::addColumn<int>("result");
        const int desktop = int(InterfaceLanguage::Desktop);
        const int english = int(InterfaceLanguage::English);
        const int lithuanian = int(InterfaceLanguage::Lithuanian);
        QTest::newRow("desktop's to English, OK")
            << desktop << "The desktop's language" << int(Qt::Key_Down) << "OK" << english;
        QTest::newRow("English to Lithuanian, OK")
            << english << "English" << int(Qt::Key_Down) << "OK" << lithuanian;
        QTest::newRow("Lithuanian to English, OK")
            << lithuanian << "Lietuvių" << int(Qt::Key_Up) << "OK" << english;
        QTest::newRow("English to desktop's, OK")
            << english << "English" << int(Qt::Key_Up) << "OK" << desktop;
        QTest::newRow("picked, Cancel")
            << desktop << "The desktop's language" << int(Qt::Key_Down) << "Cancel" << desktop;
        QTest::newRow("picked, Esc, No")
            << lithuanian << "Lietuvių" << int(Qt::Key_Up) << "Esc" << lithuanian;
    }

    void languageChoice()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, key);
        QFETCH(QString, closing);
        QFETCH(int, result);
        TestRegister reg;
        ScriptedPrompter prompter;
        setInterfaceLanguage(InterfaceLanguage(stored));
        Settings s;
        auto* language = s.control<QComboBox>("cboLanguage");
        QCOMPARE(language->currentText(), shown);
        QCOMPARE(language->count(), 3);
        QCOMPARE(s.control<QLabel>("lblLanguage")->text(), "&Language:");
        QCOMPARE(s.control<QLabel>("lblLanguageNote")->text(), "The language changes at the next start.");

        QTest::keyClick(&s.dialog, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), language);
        QTest::keyClick(language, Qt::Key(key));
        QVERIFY(language->currentText() != shown);
        QCOMPARE(int(interfaceLanguage()), stored); // not before OK
        QVERIFY(s.dialog.settingsChanged());
        if (closing == "Esc") {
            prompter.answer(MsgBoxResult::No);
            s.escape();
            QCOMPARE(prompter.prompts().size(), 1);
            QCOMPARE(prompter.prompts().first().text, escapeQuestion());
        } else {
            s.press(closing == "OK" ? "btnOk" : "btnCancel");
            QVERIFY(prompter.prompts().isEmpty());
        }
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(int(interfaceLanguage()), result);

        // The next opening shows what is stored.
        Settings again;
        QCOMPARE(again.control<QComboBox>("cboLanguage")->currentIndex(),
            again.control<QComboBox>("cboLanguage")->findData(result));
    }

    // In Lithuanian: the captions, the languages by their own names, the Esc question through
    // the prompter, and no two access keys of one tab alike. The language is picked there too.
    void showsLithuanian()
    {
        TestRegister reg;
        ScriptedPrompter prompter;
        const Lithuanian lithuanian;
        QVERIFY(lithuanian.language().startsWith("lt"));
        Settings s;
        QCOMPARE(s.dialog.windowTitle(), "Programos nuostatos");
        auto* tabs = s.control<QTabWidget>("SSTab1");
        QCOMPARE(tabs->tabText(0), "Numatytasis aplankas");
        QCOMPARE(tabs->tabText(2), "Registracijos indeksas");
        QCOMPARE(tabs->tabText(6), "Šiukšlinė ir versijos");
        QCOMPARE(s.control<QCheckBox>("chkUseMnemonic")->text(), "Naudoti trumpinį");
        QCOMPARE(s.control<QPushButton>("btnOk")->text(), "Gerai");
        QCOMPARE(s.control<QPushButton>("btnCancel")->text(), "Atsisakyti");
        QCOMPARE(s.control<QLabel>("lblLanguage")->text(), "&Kalba:");
        auto* language = s.control<QComboBox>("cboLanguage");
        QStringList languages;
        for (int item = 0; item < language->count(); ++item)
            languages.append(language->itemText(item));
        QCOMPARE(languages, QStringList({"Darbalaukio kalba", "English", "Lietuvių"}));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QStringList clashes = clashingAccessKeys(tabs->widget(tab));
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(", ")));
        }

        QTest::keyClick(&s.dialog, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), language);
        QTest::keyClick(language, Qt::Key_End);
        prompter.answer(MsgBoxResult::Yes);
        s.escape();
        QCOMPARE(prompter.prompts().size(), 1);
        QCOMPARE(prompter.prompts().first().text,
            "Nuostatų pakeitimai dar neįrašyti.\r\n\r\nAr norite juos įrašyti dabar?");
        QCOMPARE(prompter.prompts().first().title, "Įspėjimas");
        QVERIFY(!s.dialog.isVisible());
        QCOMPARE(interfaceLanguage(), InterfaceLanguage::Lithuanian);
    }

    // A register on a server is typed into the location box and stored as typed, with no
    // file chosen or looked for; one that holds a password, in any form, is refused, since
    // the options file would keep it, and nothing is stored until it is written without one.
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
        QTest::newRow("password parameter, name encoded")
            << "postgresql://anna@host/db?pass%77ord=secret" << true;
        QTest::newRow("client keywords")
            << "host=db.example.org user=anna password=secret dbname=register" << true;
        QTest::newRow("client keywords, quoted") << "dbname=register password = 'se cret'" << true;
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

    // Whatever the form of a password in a location, a message or panel shows the text
    // without it.
    void passwordsAreLeftOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("URL") << "cannot reach postgresql://anna:secret@host/db now"
                             << "cannot reach postgresql://anna@host/db now";
        QTest::newRow("URL, password holding @") << "POSTGRES://anna:p@ss@host:5432/db"
                                                 << "POSTGRES://anna@host:5432/db";
        QTest::newRow("URL parameter") << "postgresql://anna@host/db?sslmode=require&password=secret"
                                       << "postgresql://anna@host/db?sslmode=require&";
        QTest::newRow("URL parameter, name encoded") << "postgresql://anna@host/db?pass%77ord=secret&a=b"
                                                     << "postgresql://anna@host/db?&a=b";
        QTest::newRow("client keywords") << "unable to open 'host=h user=anna password=secret dbname=d'"
                                         << "unable to open 'host=h user=anna dbname=d'";
        QTest::newRow("client keywords, quoted, blanks around =") << "host=h PASSWORD = 'se cret' dbname=d"
                                                                  << "host=h dbname=d";
        QTest::newRow("no password") << "postgresql://anna@host:5432/db?passfile=/home/anna/.pgpass"
                                     << "postgresql://anna@host:5432/db?passfile=/home/anna/.pgpass";
        QTest::newRow("a file") << "/home/anna/password=1/Kartella.mdb"
                                << "/home/anna/password=1/Kartella.mdb";
    }

    void passwordsAreLeftOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withoutPasswords(text), shown);
        QCOMPARE(locationHoldsPassword(text), text != shown);
        QVERIFY(!locationHoldsPassword(shown));
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "tst_settings_dialog.moc"

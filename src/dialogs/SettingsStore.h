#pragma once

#include <QString>

#include <optional>

namespace kartella {

// The settings the settings dialog writes only when it is confirmed: the ini file's keys
// and the options Provider, Filter, Network and DbLocation.
struct ConfirmedSettings
{
    QString defaultFolder; // ini "AllDocs"
    bool filterByDate = false;
    bool network = false;
    // The user's address: a key without a value here is left as the file has it (or hasn't).
    std::optional<QString> company;
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    // The list index of the database type: 0 or 1 picks a provider, anything else keeps it.
    int databaseType = -1;
    QString dbLocation;
};

// The provider of the database type at listIndex (0 "Microsoft.Jet.OLEDB.4.0", 1
// "Microsoft.Jet.OLEDB.3.51"); empty text for any other index.
QString providerForListIndex(int listIndex);
// The list index of provider: 0, 1, or -1 when it is neither of the two.
int listIndexForProvider(const QString& provider);

// A check box's value as the ini file keeps it: " 1" or " 0".
QString iniCheckBoxText(bool checked);

// Writes the settings: the ini keys of section "DocContr" one after another (AllDocs,
// FilterByDateOn, Network, Company, Name, Address, City, Country, State, Postal_Code, each
// address key only when it has a value), then
// Provider (only for list index 0 or 1), Filter, Network and DbLocation. Values go out
// exactly as given. Returns false when the ini file could not be written; the options
// are then left as they were, so that a new register is never half taken.
bool writeConfirmedSettings(const ConfirmedSettings& settings);

// The text of the status bar's source panel for a register location, as written but for
// a password.
QString sourcePanelText(const QString& dbLocation);

// Whether a register location holds a password, whatever its form: in a URL's user part
// (postgresql://user:secret@host/db), as a URL parameter (?password=secret, the name
// percent-encoded or not) or as a keyword of the database client (host=h password=secret).
// The options file would keep it readable, so such a location is not stored.
bool locationHoldsPassword(const QString& location);

// text with every password in it left out, in the forms locationHoldsPassword knows:
// "user:secret@" becomes "user@", "password=secret" goes with its value. For any message
// or panel that shows a location or an error about one.
QString withoutPasswords(const QString& text);

// The file where the database client looks for the password of a server register:
// ~/.pgpass, or %APPDATA%\postgresql\pgpass.conf on Windows.
QString serverPasswordFileName();

} // namespace kartella

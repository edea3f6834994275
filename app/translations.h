// The language of the screens, chosen once at start.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace pelmora {

// The languages the screens can be shown in: English and the catalogues offered to
// users.
QStringList ScreenLanguages();

// The language the screens show on this account: the setting in force (system-wide
// first), else the desktop's, else English.
QString ScreensLanguage();

// The program's catalogue of `code` (one of ScreenLanguages()), loaded but not installed:
// for texts a student reads in another program than the screens (the slips). Null when
// it cannot be loaded.
std::unique_ptr<QTranslator> LoadCatalogue(const QString& code);

// Loads the program's catalogue and Qt's own (the buttons of message boxes, the save
// dialog) for the language the setting or the desktop asks for, and returns its code.
// The texts in the sources are English; English's own catalogue holds only the plural
// forms of texts with a count ("1 minute", "3 minutes"). The language's locale
// becomes QLocale's default, which the screens' numbers follow (app/local_numbers.h).
QString InstallTranslations();

// Loads the program's catalogue of `code` and Qt's own, whether or not the language is
// offered to users yet; false when the program has no catalogue of that language.
bool InstallCatalogue(const QString& code);

}  // namespace pelmora

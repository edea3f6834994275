// The language of the screens, chosen once at start.
#pragma once

#include <QString>

namespace pelmora {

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

// Which language the screens are shown in. The program follows the desktop (the
// languages it asks for, first choice first) and falls back to English. A lab whose
// course runs in another language than its desktops fixes one with the setting
// [Language] Code, per-user or system-wide like every other setting: set system-wide,
// it is every account's language and a per-user value is ignored.
#pragma once

#include <QString>
#include <QStringList>

#include "app/settings/settings_scopes.h"

namespace pelmora {

// The languages a lab can fix: English and the ones with a catalogue.
QStringList SettableLanguages();

struct LanguageSettingChoice {
    QString code;  // "de", "fr", "es", "en"; empty: follow the desktop
    SettingSource source = SettingSource::BuiltIn;
    QString path;   // the file that holds it
    QString error;  // set when the deciding file cannot be read; the desktop is followed then
};

// The setting in force now.
LanguageSettingChoice ResolveLanguageSetting();

// Stores `code` (one of SettableLanguages()) as the scope's language, or removes the
// scope's setting when `code` is empty, so that the desktop's language applies again.
// Returns the error, or empty.
QString WriteLanguage(SettingSource scope, const QString& code);

// The language to show: the setting when it names one of `available` or English, else
// the first of the desktop's `uiLanguages` ("de-CH", "fr_FR", "es") whose language is
// English or one of `available`, else English. Needs no display, so it is tested alone.
QString ChooseLanguage(const QString& setting, const QStringList& uiLanguages,
                       const QStringList& available);

}  // namespace pelmora

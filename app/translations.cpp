#include "app/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/settings/language_setting.h"

namespace pelmora {
namespace {

QString CatalogueOf(const QString& code) {
    return QStringLiteral(":/i18n/pelmora_%1.qm").arg(code);
}

// The catalogues built into the program and offered to users; English is the sources'
// own language.
QStringList BuiltInLanguages() {
    const QStringList shipped =
        QString::fromLatin1(PELMORA_SHIPPED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList codes;
    for (const QString& code : SettableLanguages()) {
        if (shipped.contains(code) && QFile::exists(CatalogueOf(code)))
            codes << code;
    }
    return codes;
}

}  // namespace

QStringList ScreenLanguages() {
    return QStringList{QStringLiteral("en")} + BuiltInLanguages();
}

QString ScreensLanguage() {
    return ChooseLanguage(ResolveLanguageSetting().code, QLocale::system().uiLanguages(),
                          BuiltInLanguages());
}

std::unique_ptr<QTranslator> LoadCatalogue(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    if (!ScreenLanguages().contains(code) || !translator->load(CatalogueOf(code)))
        return nullptr;
    return translator;
}

namespace {

bool Install(const QString& file, const QString& folder = QString()) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

}  // namespace

bool InstallCatalogue(const QString& code) {
    // Qt's texts come from the distribution (qt6-translations-l10n); without them the
    // standard buttons stay English and the program still runs.
    Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(CatalogueOf(code));
}

QString InstallTranslations() {
    const QString code = ScreensLanguage();
    // Numbers on the screens follow their language, not the desktop's regional
    // settings: English screens on a German desktop keep the decimal point.
    QLocale::setDefault(QLocale(code));
    // English too: its catalogue holds the plural forms of the texts with a count.
    InstallCatalogue(code);
    return code;
}

}  // namespace pelmora

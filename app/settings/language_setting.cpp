#include "app/settings/language_setting.h"

namespace pelmora {
namespace {

const QString Group = QStringLiteral("Language");
const QString CodeKey = QStringLiteral("Language/Code");
const QString English = QStringLiteral("en");

// "de-CH", "de_CH" and "DE" all ask for German.
QString PrimaryLanguage(const QString& tag) {
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QStringList SettableLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), English};
}

LanguageSettingChoice ResolveLanguageSetting() {
    const ScopeSettings chosen = ChooseScope(Group);
    LanguageSettingChoice choice;
    choice.source = chosen.scope;
    choice.path = chosen.path;
    choice.error = chosen.error;
    if (chosen.error.isEmpty() && chosen.settings)
        choice.code = chosen.settings->value(CodeKey).toString().trimmed().toLower();
    return choice;
}

QString WriteLanguage(SettingSource scope, const QString& code) {
    if (code.isEmpty())
        return WriteSettings(scope, Group, {{CodeKey, QVariant()}});
    if (!SettableLanguages().contains(code))
        return QStringLiteral("unknown language \"%1\"; choose one of %2")
            .arg(code, SettableLanguages().join(QStringLiteral(", ")));
    return WriteSettings(scope, Group, {{CodeKey, code}});
}

QString ChooseLanguage(const QString& setting, const QStringList& uiLanguages,
                       const QStringList& available) {
    const auto shown = [&available](const QString& code) {
        return code == English || available.contains(code);
    };
    // A setting that names no catalogue (written by hand, or one that a later version
    // dropped) is passed over rather than showing English against the desktop's wish.
    if (const QString fixed = PrimaryLanguage(setting); !fixed.isEmpty() && shown(fixed))
        return fixed;
    for (const QString& tag : uiLanguages) {
        if (const QString code = PrimaryLanguage(tag); shown(code))
            return code;
    }
    return English;
}

}  // namespace pelmora

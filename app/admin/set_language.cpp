// pelmora-admin set-language: the language of the screens for this account, or for
// every account, when it must differ from the desktop's.
#include <QLocale>
#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/command_line.h"
#include "app/settings/language_setting.h"

namespace pelmora::admin {

int RunSetLanguage(const QStringList& arguments) {
    QCommandLineParser parser;
    const CommandSyntax syntax{
        QStringLiteral("set-language"),
        QStringLiteral("Fixes the language of the program's screens: de (German), fr (French),\n"
                       "es (Spanish) or en (English). \"system\" removes the setting, and the\n"
                       "program follows the desktop's language again (English when the\n"
                       "desktop asks for none of these). Set with --system, it is the\n"
                       "language of every account and a per-user setting is ignored."),
        1, 1};
    parser.addPositionalArgument(QStringLiteral("LANGUAGE"),
                                 QStringLiteral("de, fr, es, en or system."));
    const QCommandLineOption system(
        QStringLiteral("system"),
        QStringLiteral("Set it for every account of this computer (needs root)."));
    parser.addOption(system);
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const QString wanted = parser.positionalArguments().value(0).toLower();
    const bool follow = wanted == QLatin1String("system");
    if (!follow && !SettableLanguages().contains(wanted)) {
        PrintError(syntax.name,
                   QStringLiteral("unknown language \"%1\"; give de, fr, es, en or system.")
                       .arg(parser.positionalArguments().value(0)));
        std::cerr << "Try 'pelmora-admin set-language --help'.\n";
        return ExitUsage;
    }
    const SettingSource scope = parser.isSet(system) ? SettingSource::System : SettingSource::User;
    if (const QString problem = WriteLanguage(scope, follow ? QString() : wanted);
        !problem.isEmpty()) {
        PrintError(syntax.name, problem + QStringLiteral(". Nothing was changed."));
        return ExitBadInput;
    }
    const LanguageSettingChoice now = ResolveLanguageSetting();
    std::cout << (follow ? "Removed the " : "Stored the ") << SourceName(scope).toStdString()
              << " language setting in " << SettingsFilePath(scope).toStdString() << ".\n"
              << "Language in use: "
              << (now.code.isEmpty() ? std::string("the desktop's") : now.code.toStdString())
              << '\n';
    return ExitDone;
}

}  // namespace pelmora::admin

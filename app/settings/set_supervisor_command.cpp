#include "app/settings/set_supervisor_command.h"

namespace pelmora {
namespace {

QString FromConsole(const std::string& line) {
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

// "the file ... cannot be parsed" as a sentence of its own.
std::string Sentence(const QString& problem) {
    QString text = problem;
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return (text + QLatin1Char('.')).toStdString();
}

int Refuse(const AdminConsole& console, std::string_view why) {
    console.err << why << " Nothing was changed.\n";
    return 1;
}

}  // namespace

int RunSetSupervisorDialogue(const AdminConsole& console, int iterations, SettingSource scope) {
    // Found out before the questions, so nobody types a new password for nothing.
    if (const QString problem = WriteProblem(scope, QStringLiteral("Supervisor"));
        !problem.isEmpty()) {
        // The per-user file may hold an earlier hash: it stays owner-only either way.
        if (scope == SettingSource::User)
            KeepUserFileOwnerOnly();
        return Refuse(console, Sentence(problem));
    }
    const std::optional<std::string> nameLine = console.readLine("Supervisor user name: ");
    if (!nameLine)
        return Refuse(console, "No user name given.");
    const QString typed = FromConsole(*nameLine).trimmed();
    if (typed.isEmpty())
        return Refuse(console, "The user name must not be empty.");
    // The login screen turns every letter typed into a capital, so a name with small
    // letters could never be typed there.
    const QString userName = typed.toUpper();
    if (userName != typed)
        console.out << "The user name is stored in capitals, as the login screen types it: "
                    << userName.toLocal8Bit().constData() << "\n";

    const std::optional<std::string> first = console.readSecret("New supervisor password: ");
    if (!first)
        return Refuse(console, "No password given.");
    if (first->empty())
        return Refuse(console, "The password must not be empty.");
    const std::optional<std::string> second = console.readSecret("Repeat the new password: ");
    if (!second || *second != *first)
        return Refuse(console, "The two passwords differ.");

    const QString problem =
        WriteSupervisorCredentials(scope, userName, FromConsole(*first), iterations);
    if (!problem.isEmpty())
        return Refuse(console, Sentence(problem));
    console.out << "Supervisor user name and password stored in "
                << SettingsFilePath(scope).toStdString() << "\n";
    return 0;
}

}  // namespace pelmora

#include "app/admin/command_line.h"

#include <iostream>

namespace pelmora::admin {
namespace {

// Qt's help text names the program by the path it was started with; the user typed
// "pelmora-admin NAME", so that is what the usage line shows.
QString HelpText(const QCommandLineParser& parser, const QString& name) {
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    QString usage = text.left(lineEnd);
    const qsizetype options = usage.indexOf(QStringLiteral(" [options]"));
    usage = QStringLiteral("Usage: pelmora-admin ") + name +
            (options >= 0 ? usage.mid(options) : QString());
    return usage + text.mid(lineEnd);
}

}  // namespace

std::optional<int> ParseCommandLine(QCommandLineParser& parser, const CommandSyntax& syntax,
                                    const QStringList& arguments) {
    parser.setApplicationDescription(syntax.description);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments)) {
        PrintError(syntax.name, parser.errorText());
        std::cerr << "Try 'pelmora-admin " << syntax.name.toStdString() << " --help'.\n";
        return ExitUsage;
    }
    // Qt adds --help-all beside --help; the commands have no Qt options to add to it.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::cout << HelpText(parser, syntax.name).toStdString() << std::flush;
        return ExitDone;
    }
    const auto count = parser.positionalArguments().size();
    if (count < syntax.fewestPositional || count > syntax.mostPositional) {
        PrintError(syntax.name, count < syntax.fewestPositional
                                    ? QStringLiteral("missing argument.")
                                    : QStringLiteral("too many arguments."));
        std::cerr << "Try 'pelmora-admin " << syntax.name.toStdString() << " --help'.\n";
        return ExitUsage;
    }
    return std::nullopt;
}

void PrintError(const QString& command, const QString& message) {
    std::cerr << "pelmora-admin " << command.toStdString() << ": " << message.toStdString() << '\n';
}

}  // namespace pelmora::admin

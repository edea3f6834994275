// The class window as a teacher runs it on a lab computer, for the tests of the lab's
// shares: the real ClassWindow, on the offscreen platform, with the sessions folder its
// settings name. It writes one line to standard output for each row the table shows
// newly or differently, and for each row it no longer shows:
//
//   row <TAB> the row's cells, in the table's column order, tab-separated
//   gone <TAB> reference <TAB> account
//   error <TAB> why the folder could not be read (empty once it can again)
//
// It runs until its standard input ends.
#include <unistd.h>

#include <QApplication>
#include <QHash>
#include <QSocketNotifier>
#include <QStringList>
#include <iostream>

#include "app/class_window/class_table_model.h"
#include "app/class_window/class_window.h"
#include "app/translations.h"

namespace {

using pelmora::ClassTableModel;
using pelmora::ClassWindow;

void Say(const QStringList& fields) {
    std::cout << fields.join(QLatin1Char('\t')).toStdString() << std::endl;
}

// Every row as the table shows it, by reference and account.
QHash<QString, QStringList> ShownRows(const ClassWindow& window) {
    QHash<QString, QStringList> rows;
    const ClassTableModel* table = window.table();
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < ClassTableModel::ColumnCount; ++c)
            cells << table->index(r, c).data().toString();
        rows.insert(cells[ClassTableModel::ReferenceColumn] + QLatin1Char('\t') +
                        cells[ClassTableModel::AccountColumn],
                    cells);
    }
    return rows;
}

}  // namespace

int main(int, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    // The names pelmora-class gives itself: its settings are the teacher's.
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QStringLiteral("Quarv"));
    pelmora::InstallCatalogue(QStringLiteral("en"));

    ClassWindow window;
    window.show();
    QHash<QString, QStringList> said;
    QString errorSaid;
    QObject::connect(&window, &ClassWindow::Scanned, &window, [&] {
        const QHash<QString, QStringList> rows = ShownRows(window);
        for (auto row = rows.begin(); row != rows.end(); ++row)
            if (said.value(row.key()) != row.value())
                Say(QStringList{QStringLiteral("row")} + row.value());
        for (auto row = said.begin(); row != said.end(); ++row)
            if (!rows.contains(row.key()))
                Say({QStringLiteral("gone"), row.key()});
        said = rows;
        // The summary line ends with the folder's problem, when there is one.
        const QString summary =
            window.findChild<QWidget*>(QStringLiteral("Summary"))->property("text").toString();
        const qsizetype dash = summary.indexOf(QStringLiteral(" - "));
        const QString error = dash < 0 ? QString() : summary.mid(dash + 3);
        if (error != errorSaid)
            Say({QStringLiteral("error"), error});
        errorSaid = error;
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QApplication::quit();
        }
    });
    return QApplication::exec();
}

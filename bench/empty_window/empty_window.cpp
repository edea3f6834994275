// The floor for the program's start-up: an empty top-level window of the screens' size,
// with the same Qt and the same build flags, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(620, 500);
    window.show();
    return QApplication::exec();
}

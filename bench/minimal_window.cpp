// The reference of the start-up benchmark: the smallest Qt Widgets program with a window of Varnix's size — a
// main window holding one text field — started, shown and left to its event loop.

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(840, 710);
    window.show();
    return QApplication::exec();
}

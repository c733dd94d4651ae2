// A small target application for the end-to-end tests: one text field in a window with a fixed title; every
// change of its text is written to the file named on the command line (UTF-8), so the test can read what
// arrived.

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString title = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QPlainTextEdit edit;
    edit.setWindowTitle(title);
    edit.resize(400, 200);
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&] {
        QSaveFile file(output);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(edit.toPlainText().toUtf8());
            file.commit();
        }
    });
    edit.move(20, 20);
    edit.show();
    return app.exec();
}

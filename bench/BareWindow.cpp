// The reference for Helmaro's start-up: a bare Qt Widgets main window of the same size with a
// menu bar, built with the same libraries, doing nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Helmaro"));
    window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("終了(&C)"));
    window.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"))->addAction(QStringLiteral("バージョン情報(&A)"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(233, 139);
    window.show();
    return QApplication::exec();
}

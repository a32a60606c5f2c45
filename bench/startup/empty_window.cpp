// The floor of any Qt Widgets program: an empty window, shown.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(364, 317);
    window.show();
    return application.exec();
}

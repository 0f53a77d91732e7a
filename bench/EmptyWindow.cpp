// The yardstick for the player's start-up time and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(577, 332);
    window.show();
    return QApplication::exec();
}

// Corvex Writer: PIC programmer for a serial programmer board.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return 0;
}

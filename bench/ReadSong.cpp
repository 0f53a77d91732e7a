// Reads a song as the player does, with a window's messages to pump, and prints the seconds that
// took and the bytes read.

#include "audioinfo/Audiolex.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <fstream>
#include <iostream>

namespace {

long BytesReadSoFar()
{
    std::string label;
    long bytes = 0;
    std::ifstream("/proc/thread-self/io") >> label >> bytes;
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.show();
    QApplication::processEvents();

    audioinfo::TMPEGAudio song;
    const long bytesBefore = BytesReadSoFar();
    const auto start = std::chrono::steady_clock::now();
    song.SetFileName(QApplication::arguments().value(1).toStdString());
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    std::cout << time.count() << ' ' << BytesReadSoFar() - bytesBefore << '\n';
    return song.IsValid() ? 0 : 1;
}

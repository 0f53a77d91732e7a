#pragma once

#include <QProcess>

namespace support {

// A program that runs for as long as this object lives, and never outlives the process.
class TProcess : public QProcess {
public:
    TProcess(const QString& program, const QStringList& arguments = {});
    ~TProcess() override;

    void Signal(int signal) const;

    // Waits for the program to end. Its exit status, or -1 when it crashes or does not end.
    int ExitStatus();
};

// Runs a program to its end and gives its output, trimmed; empty when it fails.
QString OutputOf(const QString& program, const QStringList& arguments);

} // namespace support

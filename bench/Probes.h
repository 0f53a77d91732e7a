#pragma once

#include <QProcess>

#include <functional>

namespace bench {

double Milliseconds(const std::function<void()>& work);

// From the start of a program until its window is painted in the middle of the screen.
double MillisecondsToWindow(const QString& program);

double ResidentMegabytes(const QProcess& process);

// The share of one core that all its threads use over the next 20 seconds.
double CpuPercent(const QProcess& process);

} // namespace bench

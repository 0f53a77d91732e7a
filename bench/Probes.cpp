/*
 * Measures a program from outside: how long until its window shows, how much memory it holds and
 * how much processor time it uses. The window time comes from polling one pixel of the X screen,
 * the other two figures from the kernel's records for the process id. A reading that cannot be had
 * throws std::runtime_error instead of giving a false number.
 */
#include "bench/Probes.h"

#include "tests/support/Process.h"

#include <QDeadlineTimer>
#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace bench {
namespace {

// True when the middle of the screen has the colour of a window or of a list.
bool WindowIsPainted(xcb_connection_t* display)
{
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(display)).data;
    const auto request
        = xcb_get_image(display, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root,
                        static_cast<std::int16_t>(screen.width_in_pixels / 2),
                        static_cast<std::int16_t>(screen.height_in_pixels / 2), 1, 1, UINT32_MAX);
    // The reply is malloc memory that xcb leaves to the caller, hence std::free. It is null when
    // the request failed or the connection broke.
    const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> image(
        xcb_get_image_reply(display, request, nullptr), std::free);
    if (!image)
        throw std::runtime_error("Cannot look at the screen");
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);
    // The top byte carries no colour, so it must not take part in the comparison.
    pixel &= 0xFFFFFF;
    return pixel == 0xEFEFEF || pixel == 0xFFFFFF;
}

void AwaitScreen(xcb_connection_t* display, bool painted)
{
    const QDeadlineTimer patience(60s);
    while (WindowIsPainted(display) != painted) {
        if (patience.hasExpired())
            throw std::runtime_error("Gave up waiting for the screen");
        std::this_thread::sleep_for(500us);
    }
}

std::chrono::nanoseconds CpuTime(const QProcess& process)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock) != 0
        || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("Cannot read the processor time");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double MillisecondsToWindow(const QString& program)
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> display(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    // A window left from an earlier run would pass for this one, so the middle must first be
    // clear.
    AwaitScreen(display.get(), false);
    // Declared outside the timed work, so that ending the process is not counted.
    std::optional<support::TProcess> process;
    return Milliseconds([&] {
        process.emplace(program);
        AwaitScreen(display.get(), true);
    });
}

double ResidentMegabytes(const QProcess& process)
{
    std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
    for (std::string word; status >> word;) {
        // The kernel counts in units of 1024 bytes: 50000 becomes 51.2 megabytes.
        if (double kibibytes = 0; word == "VmRSS:" && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("Cannot read the resident memory");
}

double CpuPercent(const QProcess& process)
{
    constexpr auto period = std::chrono::duration<double>(20);
    const auto before = CpuTime(process);
    std::this_thread::sleep_for(period);
    // 5 seconds of processor time within the 20 give 25. Several busy threads can exceed 100,
    // since CpuTime sums them.
    return 100 * (CpuTime(process) - before) / period;
}

} // namespace bench

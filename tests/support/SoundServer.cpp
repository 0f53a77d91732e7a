/*
 * Runs a sound server without a card and measures which tones it plays. TListener records the
 * sink's monitor, and Samples collects what has arrived. SecondsOf then goes through the recording
 * in windows of 10 ms and adds up those in which the tone is loud. Start the listener before the
 * sound, as it hears nothing earlier.
 */
#include "tests/support/SoundServer.h"

#include "tests/support/Sandbox.h"

#include <complex>
#include <numbers>

namespace support {
namespace {

constexpr int Rate = 44100;
constexpr std::size_t WindowSamples = Rate / 100;

// Of that pitch alone, as a share of full scale. Pitches 200 Hz apart do not disturb each other.
double Amplitude(std::span<const std::int16_t> samples, double hertz)
{
    // One term of a Fourier transform, summed by Horner's rule. A sine with peak A adds up to
    // about A / 2 per sample, hence the factor 2 below: a peak of 16384 gives 0.5.
    const std::complex<double> step = std::polar(1.0, 2 * std::numbers::pi * hertz / Rate);
    std::complex<double> sum;
    for (const double sample : samples)
        sum = sum * step + sample;
    return 2 * std::abs(sum) / static_cast<double>(samples.size()) / INT16_MAX;
}

} // namespace

// The socket comes from PULSE_SERVER, so a TSandbox must have set that first.
TSoundServer::TSoundServer()
    : Process(SCRIPTS_DIR "/sound-server",
              {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
               "--high-priority=no", "-L", "module-null-sink sink_name=out norewinds=1", //
               "-L",
               "module-native-protocol-unix auth-anonymous=1 socket="
                   + qEnvironmentVariable("PULSE_SERVER").remove("unix:")})
{
    Await([] { return OutputOf("pactl", {"get-default-sink"}) == "out"; }, "the sound server");
}

TListener::TListener()
    : Recorder("parec",
               {"--device=out.monitor", "--format=s16ne", "--channels=1",
                "--rate=" + QString::number(Rate), "--latency-msec=20"})
{
    // A monitor delivers samples during silence too, so the first ones show that recording has
    // begun.
    Await([&] { return !Samples().empty(); }, "the recording");
}

double TListener::SecondsOf(double hertz)
{
    double seconds = 0;
    // A rest shorter than 441 samples waits for a later call, which counts again from the start.
    for (auto rest = Samples(); rest.size() >= WindowSamples; rest = rest.subspan(WindowSamples)) {
        if (Amplitude(rest.first(WindowSamples), hertz) > 0.2)
            seconds += static_cast<double>(WindowSamples) / Rate;
    }
    return seconds;
}

double TListener::FinalSecondsOf(double hertz)
{
    // Until a whole second of the recording has brought no more of it.
    double seconds = -1;
    // The -1 forces a first round. Exact comparison works because equal numbers of windows add up
    // to the same double. With 0.3, then 0.5, then 0.5 seconds, the third count ends the loop.
    while (seconds != SecondsOf(hertz)) {
        seconds = SecondsOf(hertz);
        const std::size_t enough = Samples().size() + Rate;
        Await([&] { return Samples().size() >= enough; }, "the recording");
    }
    return seconds;
}

// The span points into Recording, so it is good only until the next call appends to it.
std::span<const std::int16_t> TListener::Samples()
{
    Recording += Recorder.readAllStandardOutput();
    return {reinterpret_cast<const std::int16_t*>(Recording.constData()),
            Recording.size() / sizeof(std::int16_t)};
}

} // namespace support

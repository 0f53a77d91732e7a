/*
 * Synthesises a tone and encodes samples to MP3 with LAME, returning the bytes as a string. Encode
 * sets the parameters, initialises the encoder, passes the whole sound in one call and then
 * flushes what the encoder still holds.
 */
#include "sample/Encoder.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace sample {
namespace {

// LAME reports errors as negative numbers; other results, such as byte counts, pass through.
int Checked(int result)
{
    if (result < 0)
        throw std::runtime_error("The MP3 encoder failed");
    return result;
}

} // namespace

TSound Tone(double hertz, double seconds, int rate)
{
    TSound sound(std::lround(seconds * rate));
    for (int index = 0; index < std::ssize(sound); ++index)
        sound[index]
            = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * index / rate));
    return sound;
}

std::string Encode(std::span<const float> sound, const TEncoding& encoding)
{
    // The deleter closes the encoder on every way out, including a throw from Checked.
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), encoding.Rate);
    lame_set_out_samplerate(encoder.get(), encoding.Rate);
    lame_set_num_channels(encoder.get(), encoding.Channels);
    lame_set_brate(encoder.get(), encoding.KilobitsPerSecond);
    // Without the extra information frame the output is sound frames alone, which LongSong can
    // string together.
    lame_set_bWriteVbrTag(encoder.get(), false);
    Checked(lame_init_params(encoder.get()));

    const int samples = static_cast<int>(sound.size());
    // For one second at 44100 this is 44100 + 11025 + 14400 = 69525 bytes.
    const int room = samples + samples / 4 + 2 * 7200; // the encoder's worst case, and its flush
    std::vector<unsigned char> bytes(room);
    int size = Checked(lame_encode_buffer_ieee_float(encoder.get(), sound.data(), sound.data(),
                                                     samples, bytes.data(), room));
    // The flush writes behind the bytes already there, and gets only the room that is left.
    size += Checked(lame_encode_flush(encoder.get(), &bytes[size], room - size));
    return {bytes.begin(), bytes.begin() + size};
}

std::string LongSong(double hertz)
{
    // One second is encoded and repeated 300 times. It does not fill a whole number of 1152-sample
    // frames, so each copy runs slightly over a second.
    const std::string second = Encode(Tone(hertz, 1));
    std::string song;
    for (int count = 0; count < 300; ++count)
        song += second;
    return song;
}

} // namespace sample

/*
 * Makes sound files in two ways: writeToneWav and writeUndecodableM4a put the bytes out
 * themselves, while encodeTone hands the work to the sox program and waits for it. Both tones are
 * 440 Hz, mono, at 0.3 of full volume and at kSampleRate.
 */
#include "audio_test_sounds.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

constexpr int kSampleRate = 22050;

// Writes the low byte first whatever the machine's own order: 22050, which is 0x5622, goes out in
// four bytes as 22 56 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void writeToneWav(const std::filesystem::path& file, double seconds) {
    // A part of a frame is dropped; half a second gives 11025 frames and 22050 bytes of data.
    const auto frames = static_cast<std::uint32_t>(seconds * kSampleRate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 36 more header bytes and the data.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);               // format chunk size
    putLittleEndian(out, 1, 2);                // PCM
    putLittleEndian(out, 1, 2);                // mono
    putLittleEndian(out, kSampleRate, 4);      // frames a second
    putLittleEndian(out, kSampleRate * 2, 4);  // bytes a second
    putLittleEndian(out, 2, 2);                // bytes a frame
    putLittleEndian(out, 16, 2);               // bits a sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.3 * std::sin(2 * M_PI * 440.0 * i / kSampleRate);
        // The sample goes through int16_t first, as converting a negative double straight to an
        // unsigned type is undefined.
        putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
}

bool encodeTone(const std::filesystem::path& file, double seconds) {
    const std::vector<std::string> arguments = {
        "sox",  "-q",  "-n",          "-r",    std::to_string(kSampleRate),
        "-c",   "1",   file.string(), "synth", std::to_string(seconds),
        "sine", "440", "vol",         "0.3"};
    // The pointers lead into `arguments`, which has to stay unchanged until the program is
    // started.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "sox", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(file);
}

void writeUndecodableM4a(const std::filesystem::path& file) {
    static const unsigned char header[] = {0x00, 0x00, 0x00, 0x20, 'f',  't', 'y',  'p',  'M',  '4', 'A',
                                           ' ',  0x00, 0x00, 0x00, 0x00, 'M', '4',  'A',  ' ',  'm', 'p',
                                           '4',  '2',  'i',  's',  'o',  'm', 0x00, 0x00, 0x00, 0x00};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    // The filler is a fixed pattern and not random, so the file is the same on every run.
    for (int i = 0; i < 4096; ++i)
        out.put(static_cast<char>((i * 131) & 0xff));
}

}  // namespace testing_support

/*
 * Decodes a whole MP3 file with mpg123 and hands it over as an SDL_mixer chunk. decodeMp3Chunk
 * looks at the first bytes, has decodeSamples collect 16-bit samples in the stream's own rate and
 * channels, and then has chunkInMixerFormat run them through an SDL audio stream into the format
 * the open mixer reports. An error text set along the way goes out in the result, whose chunk is
 * then null.
 */
#include "backend/sdl/mp3_chunk.h"

#include <SDL.h>
#include <mpg123.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace engine::audio {
namespace {

bool startsAsMp3(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::array<unsigned char, 3> head{};
    if (!file || std::fread(head.data(), 1, head.size(), file.get()) != head.size())
        return false;
    const bool tagged = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    // A frame header opens with eleven set bits: the whole first byte and the top three of the
    // second. 0xFF 0xFB passes, as 0xFB masked with 0xE0 is 0xE0.
    const bool frameHeader = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return tagged || frameHeader;
}

struct Decoded {
    std::vector<Sint16> samples;
    long rate = 0;
    int channels = 0;
};

using Handle = std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)>;

void closeHandle(mpg123_handle* handle) {
    mpg123_close(handle);
    mpg123_delete(handle);
}

// 16-bit samples at the stream's own rate and channels; an empty result with `error` set when it fails.
Decoded decodeSamples(const std::string& path, std::string& error) {
    int status = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &status), closeHandle);
    if (!handle) {
        error = mpg123_plain_strerror(status);
        return {};
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the formats mpg123 may output, then allows signed 16-bit alone at each rate it
    // supports, so the buffer can hold Sint16 and the encoding needs no check.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    Decoded decoded;
    int encoding = 0;
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK ||
        mpg123_getformat(handle.get(), &decoded.rate, &decoded.channels, &encoding) != MPG123_OK) {
        error = mpg123_strerror(handle.get());
        return {};
    }
    std::array<Sint16, 16384> buffer;
    while (true) {
        std::size_t bytes = 0;
        status = mpg123_read(handle.get(), buffer.data(), sizeof buffer, &bytes);
        // Appended before the status is looked at, because the read that reports the end may still
        // bring samples.
        decoded.samples.insert(decoded.samples.end(), buffer.data(), buffer.data() + bytes / sizeof(Sint16));
        if (status == MPG123_DONE)
            break;
        // This includes a change of format midway: Decoded has one rate and one channel count for
        // all its samples, so what was gathered is dropped.
        if (status != MPG123_OK) {
            error = mpg123_strerror(handle.get());
            return {};
        }
    }
    if (decoded.samples.empty())
        error = "no audio in the stream";
    return decoded;
}

// The samples converted to the mixer's format, in a buffer SDL_free releases, as Mix_FreeChunk does.
Mix_Chunk* chunkInMixerFormat(const Decoded& decoded, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        error = "the mixer is not open";
        return nullptr;
    }
    std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoded.channels), static_cast<int>(decoded.rate),
                           format, static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    const int bytesIn = static_cast<int>(decoded.samples.size() * sizeof(Sint16));
    if (!stream || SDL_AudioStreamPut(stream.get(), decoded.samples.data(), bytesIn) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The size follows from the conversion: a second of 44100 Hz stereo is 176400 bytes in, and
    // 88200 out for a mono 16-bit mixer at that rate.
    const int bytesOut = SDL_AudioStreamAvailable(stream.get());
    auto* pcm = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytesOut)));
    if (!pcm || SDL_AudioStreamGet(stream.get(), pcm, bytesOut) != bytesOut) {
        SDL_free(pcm);
        error = "the samples could not be converted to the mixer's format";
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(pcm, static_cast<Uint32>(bytesOut));
    if (!chunk) {
        // Until a chunk has taken them, the samples belong to this function.
        SDL_free(pcm);
        error = Mix_GetError();
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples with the chunk
    return chunk;
}

}  // namespace

Mp3Chunk decodeMp3Chunk(const std::string& path) {
    Mp3Chunk result;
    result.isMp3 = startsAsMp3(path);
    if (!result.isMp3)
        return result;
    const Decoded decoded = decodeSamples(path, result.error);
    result.channels = decoded.channels;
    // With no samples, decodeSamples has already set the error and the chunk stays null.
    if (!decoded.samples.empty())
        result.chunk = chunkInMixerFormat(decoded, result.error);
    return result;
}

}  // namespace engine::audio

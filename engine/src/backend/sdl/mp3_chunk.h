#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine::audio {

// What decodeMp3Chunk made of a file.
struct Mp3Chunk {
    bool isMp3 = false;          // the file starts as an MP3 stream does (an ID3 tag or a frame header)
    Mix_Chunk* chunk = nullptr;  // null for a file that is no MP3, or one that does not decode
    int channels = 0;            // the stream's own, before the chunk took the mixer's
    std::string error;
};

// Decodes an MP3 file, told by its first bytes whatever its name, into a chunk in the mixer's output
// format. SDL_mixer's own decoding of a sound file holds the audio device's lock from the first frame to
// the last, so that every play, halt or volume change on the main thread waited for the sound a worker was
// decoding; this one takes no lock. The mixer must be open.
Mp3Chunk decodeMp3Chunk(const std::string& path);

}  // namespace engine::audio

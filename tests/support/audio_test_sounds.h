#pragma once

#include <filesystem>

namespace testing_support {

// Small real sound files for the audio tests: a sine tone of the given length.
void writeToneWav(const std::filesystem::path& file, double seconds);
// MP3 or Ogg Vorbis by the file's extension, encoded by sox; false when sox is not there or failed.
bool encodeTone(const std::filesystem::path& file, double seconds);
// An MPEG-4 audio file header with no decodable stream, like an AAC file SDL_mixer cannot read.
void writeUndecodableM4a(const std::filesystem::path& file);

}  // namespace testing_support

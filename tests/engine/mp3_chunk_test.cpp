// The effects' own MP3 decoding, beside SDL_mixer's, on the dummy sound device.

#include "backend/sdl/mp3_chunk.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "audio_test_sounds.h"
#include "scratch_folder.h"

namespace {

using engine::audio::decodeMp3Chunk;
using engine::audio::Mp3Chunk;

// The root mean square of a chunk of 16-bit samples, as a fraction of full scale.
double loudness(const Mix_Chunk& chunk) {
    // SDL_mixer holds a chunk as raw bytes. Reading them as Sint16 is right because the device
    // below is opened with AUDIO_S16SYS.
    const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    // A stereo frame counts as two samples here, so the result is the level averaged over both
    // channels.
    const std::size_t count = chunk.alen / sizeof(Sint16);
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
    // An empty chunk counts as silence instead of dividing by zero.
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

// The device is opened once for the whole suite, while each test gets a scratch folder of its own.
class Mp3ChunkTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a decoder opens it.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    testing_support::ScratchFolder folder_;
};

TEST_F(Mp3ChunkTest, DecodesAToneAsLongAndAsLoudAsTheMixerDoes) {
    const std::string tone = (folder_ / "tone.mp3").string();
    ASSERT_TRUE(testing_support::encodeTone(tone, 1.5)) << "sox could not write " << tone;
    const Mp3Chunk ours = decodeMp3Chunk(tone);
    ASSERT_TRUE(ours.isMp3);
    ASSERT_NE(ours.chunk, nullptr) << ours.error;
    Mix_Chunk* theirs = Mix_LoadWAV(tone.c_str());
    ASSERT_NE(theirs, nullptr) << Mix_GetError();
    // Within two MP3 frames (1152 samples each) of stereo 16-bit output.
    EXPECT_NEAR(static_cast<double>(ours.chunk->alen), static_cast<double>(theirs->alen), 2 * 1152 * 4);
    EXPECT_NEAR(loudness(*ours.chunk), loudness(*theirs), 0.01);
    // A sine of amplitude 0.3 has an RMS of 0.3 / √2, about 0.21. Without this floor, two silent
    // chunks would pass the comparison above.
    EXPECT_GT(loudness(*ours.chunk), 0.1);  // a sine at 0.3 of full scale
    Mix_FreeChunk(ours.chunk);
    Mix_FreeChunk(theirs);
}

TEST_F(Mp3ChunkTest, TellsAnMp3ByItsFirstBytesWhateverItsName) {
    const std::string wav = (folder_ / "tone.mp3").string();
    testing_support::writeToneWav(wav, 0.1);
    EXPECT_FALSE(decodeMp3Chunk(wav).isMp3) << "a WAV file named .mp3";
    write("empty.mp3", "");
    // A file with no bytes, or no file at all, counts as "not an MP3" and not as a damaged one.
    EXPECT_FALSE(decodeMp3Chunk((folder_ / "empty.mp3").string()).isMp3);
    EXPECT_FALSE(decodeMp3Chunk((folder_ / "missing.mp3").string()).isMp3);
    const std::string stream = (folder_ / "stream.m4a").string();
    ASSERT_TRUE(testing_support::encodeTone((folder_ / "stream.mp3").string(), 0.5));
    // Only the name changes, so the answer has to come from the content.
    std::filesystem::rename(folder_ / "stream.mp3", stream);
    const Mp3Chunk renamed = decodeMp3Chunk(stream);
    EXPECT_TRUE(renamed.isMp3) << "an MP3 stream named .m4a";
    EXPECT_NE(renamed.chunk, nullptr) << renamed.error;
    Mix_FreeChunk(renamed.chunk);
}

TEST_F(Mp3ChunkTest, AStreamThatDoesNotDecodeGivesNoChunkAndSaysWhy) {
    // Both inputs begin as an MP3 does but end after eight and three bytes, before one whole
    // frame. So isMp3 stays true while the chunk is null, which tells damage from another format.
    for (const std::string& bytes :
         {std::string("ID3") + std::string(5, '\xff'), std::string("\xff\xfb\x90")}) {
        write("damaged.mp3", bytes);
        const Mp3Chunk damaged = decodeMp3Chunk((folder_ / "damaged.mp3").string());
        EXPECT_TRUE(damaged.isMp3);
        EXPECT_EQ(damaged.chunk, nullptr);
        EXPECT_FALSE(damaged.error.empty());
    }
}

}  // namespace

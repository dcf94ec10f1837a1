#pragma once

#include <string>

#include "engine/base/listener_list.h"

namespace engine {

enum class AudioOp {
    MusicPlay,
    MusicStop,
    MusicPause,
    MusicResume,
    MusicRewind,
    MusicVolume,
    EffectPlay,
    EffectStop,
    EffectPause,
    EffectResume,
    EffectStopAll,
    EffectPauseAll,
    EffectResumeAll,
    EffectVolume,
};

// One call made to the audio engine, as its listeners see it. Fields an operation does not have stay at
// their defaults: `file` and `loop` for the plays, `id` for the effects, `value` for the volumes and for a
// music stop (1 when it releases the data).
struct AudioEvent {
    AudioOp op = AudioOp::MusicPlay;
    std::string file;
    bool loop = false;
    unsigned id = 0;
    float value = 0;
};

using AudioListener = ListenerList<AudioEvent>::Listener;

// "music.play", "effect.stopAll" and so on: the operation's name in traces.
const char* audioOpName(AudioOp op);

}  // namespace engine

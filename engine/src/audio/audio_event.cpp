/*
 * Gives an audio operation a fixed dotted name, music or effect before the dot and the action
 * after it. The names are string literals, so the returned pointer stays valid and must not be
 * freed.
 */
#include "engine/audio/audio_event.h"

namespace engine {

const char* audioOpName(AudioOp op) {
    // There is no default label, so compilers that check enum switches can point out an operation
    // added without a name.
    switch (op) {
        case AudioOp::MusicPlay:
            return "music.play";
        case AudioOp::MusicStop:
            return "music.stop";
        case AudioOp::MusicPause:
            return "music.pause";
        case AudioOp::MusicResume:
            return "music.resume";
        case AudioOp::MusicRewind:
            return "music.rewind";
        case AudioOp::MusicVolume:
            return "music.volume";
        case AudioOp::EffectPlay:
            return "effect.play";
        case AudioOp::EffectStop:
            return "effect.stop";
        case AudioOp::EffectPause:
            return "effect.pause";
        case AudioOp::EffectResume:
            return "effect.resume";
        case AudioOp::EffectStopAll:
            return "effect.stopAll";
        case AudioOp::EffectPauseAll:
            return "effect.pauseAll";
        case AudioOp::EffectResumeAll:
            return "effect.resumeAll";
        case AudioOp::EffectVolume:
            return "effect.volume";
    }
    return "unknown";
}

}  // namespace engine

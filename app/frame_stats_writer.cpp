/*
 * Turns one frame's counters and timings into a line of JSON. The time stamp is read from the
 * clock during the call, so a frame must be written before the clock moves on to the next one.
 */
#include "frame_stats_writer.h"

#include <cmath>

#include "json_text.h"
#include "replay_event.h"

namespace launcher {
namespace {

// Milliseconds to the microsecond: enough for a frame's parts, and short lines.
double rounded(double milliseconds) {
    // For example 0.0123456 becomes 12.3456, then 12, then 0.012.
    return std::round(milliseconds * 1000) / 1000;
}

}  // namespace

void FrameStatsWriter::write(const engine::FrameStats& stats) {
    json::Object line;
    // The time is already formatted text, so it goes in through value() and stands unquoted.
    line.integer("frame", static_cast<long long>(stats.frame))
        .value("t", formatSeconds(clock_.frameTime()))
        .integer("drawCalls", static_cast<long long>(stats.render.drawCalls))
        .integer("textureRuns", static_cast<long long>(stats.render.textureRuns))
        .integer("quads", static_cast<long long>(stats.render.quads))
        .integer("textures", static_cast<long long>(stats.render.textures))
        .real("inputMs", rounded(stats.inputMs))
        .real("updateMs", rounded(stats.updateMs))
        .real("visitMs", rounded(stats.visitMs))
        .real("drawMs", rounded(stats.drawMs))
        .real("engineMs", rounded(stats.engineMs()))
        .integer("loads", stats.loads);
    out_ << line.str() << std::endl;
}

}  // namespace launcher

/*
 * Turns events from the engine and the host into JSON lines on one output stream. The constructor
 * hooks a lambda to each source, and each lambda forwards to one handler. A handler begins its
 * object with line(), adds the fields that suit the operation and passes it to write(). The
 * handlers share just the stream, the clock and the listener ids, which the destructor needs to
 * unhook them. Stream and clock are held by reference, so both must outlive the writer.
 */
#include "trace_writer.h"

#include <variant>

#include "class_names.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/scene/layer.h"
#include "engine/scene/transition.h"
#include "engine/store/settings_store.h"
#include "host/desktop_host.h"
#include "json_text.h"
#include "replay_event.h"

namespace launcher {
namespace {

const char* sceneOpName(engine::SceneOp op) {
    switch (op) {
        case engine::SceneOp::Run:
            return "run";
        case engine::SceneOp::Replace:
            return "replace";
        case engine::SceneOp::Push:
            return "push";
        case engine::SceneOp::Pop:
            return "pop";
    }
    // Reached only by a value outside the four cases, so the trace still gets a printable op.
    return "?";
}

bool hasFile(engine::AudioOp op) {
    return op == engine::AudioOp::MusicPlay || op == engine::AudioOp::EffectPlay;
}

// Only operations on a single effect carry an id; music and the volume operations get no such
// field.
bool hasId(engine::AudioOp op) {
    using engine::AudioOp;
    return op == AudioOp::EffectPlay || op == AudioOp::EffectStop || op == AudioOp::EffectPause ||
           op == AudioOp::EffectResume;
}

bool hasValue(engine::AudioOp op) {
    return op == engine::AudioOp::MusicVolume || op == engine::AudioOp::EffectVolume;
}

bool isScene(const engine::Node* node) {
    return dynamic_cast<const engine::Scene*>(node) != nullptr;
}

// A scene, or a scene's layer: where the game lays its layers over what runs.
bool isScreen(const engine::Node* node) {
    // A null node passes isScene as false but is dereferenced just below, so callers must pass a
    // real node.
    if (isScene(node))
        return true;
    const engine::Node* scene = node->getParent();
    if (!scene || !isScene(scene))
        return false;
    // Only the scene's first Layer counts as a screen: with children sprite, layer A, layer B, the
    // answer is true for A and false for B. The first match ends the search either way.
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const engine::Layer*>(child))
            return child == node;
    }
    return false;
}

}  // namespace

// The lambdas capture this, so the writer must stay at its address while it is hooked.
TraceWriter::TraceWriter(std::ostream& out, const FrameClock& clock, bool withDebugLines)
    : out_(out), clock_(clock) {
    sceneListener_ = engine::Director::shared().addSceneListener([this](const auto& e) { scene(e); });
    treeListener_ = engine::Node::addTreeListener([this](const auto& e) { layer(e); });
    audioListener_ = engine::AudioEngine::addListener([this](const auto& e) { sound(e); });
    hostListener_ = brenvik::desktopHost().addCallListener([this](const auto& c) { hostCall(c); });
    storeListener_ = engine::SettingsStore::addListener([this](const auto& e) { store(e); });
    httpListener_ = engine::HttpClient::addListener([this](const auto& e) { http(e); });
    logListener_ = engine::addLevelledLogListener(
        [this](std::string_view text, engine::LogLevel level) { logLine(text, level); },
        withDebugLines ? engine::LogLevel::Debug : engine::LogLevel::Info);
}

// Each id goes back to the source that gave it; a listener left behind would call into a destroyed
// writer.
TraceWriter::~TraceWriter() {
    engine::Director::shared().removeSceneListener(sceneListener_);
    engine::Node::removeTreeListener(treeListener_);
    engine::AudioEngine::removeListener(audioListener_);
    brenvik::desktopHost().removeCallListener(hostListener_);
    engine::SettingsStore::removeListener(storeListener_);
    engine::HttpClient::removeListener(httpListener_);
    engine::removeLogListener(logListener_);
}

void TraceWriter::scene(const engine::SceneEvent& event) {
    json::Object fields = line("scene");
    fields.text("op", sceneOpName(event.op));
    // A transition is itself a scene, so the line names the scene it brings in, and its duration
    // goes into "fade". The cast also takes a null scene, which then gives a line without a name.
    const auto* transition = dynamic_cast<const engine::TransitionScene*>(event.scene);
    const engine::Scene* shown = transition ? transition->getInScene() : event.scene;
    if (shown)
        fields.text("name", sceneName(*shown));
    if (transition)
        fields.real("fade", transition->getDuration());
    write(fields);
}

void TraceWriter::layer(const engine::TreeEvent& event) {
    // Tree events come for nodes of every kind; the cast comes first, so the walk over the scene's
    // children in isScreen is made just for layers.
    if (!dynamic_cast<const engine::Layer*>(event.child) || !isScreen(event.parent))
        return;
    const std::string name = className(*event.child);
    if (!isGameScreenClass(name))
        return;
    json::Object fields = line("layer");
    fields.text("op", event.op == engine::TreeOp::Added ? "add" : "remove")
        .text("name", name)
        .integer("z", event.child->getZOrder());
    write(fields);
}

void TraceWriter::sound(const engine::AudioEvent& event) {
    // "music.play": the kind of event, then the operation.
    const std::string_view name = engine::audioOpName(event.op);
    // For "music.play" the dot is at 5, giving ev "music" and op "play". Without a dot, npos takes
    // the whole name as ev, and npos + 1 wraps to 0, so op is the whole name too.
    const std::size_t dot = name.find('.');
    json::Object fields = line(name.substr(0, dot));
    fields.text("op", name.substr(dot + 1));
    if (hasFile(event.op))
        fields.text("file", event.file).boolean("loop", event.loop);
    if (hasId(event.op))
        fields.integer("id", event.id);
    if (hasValue(event.op))
        fields.real("value", event.value);
    write(fields);
}

void TraceWriter::hostCall(const brenvik::HostCall& call) {
    std::vector<std::string> arguments;
    // Each argument is quoted here because json::array joins ready-made JSON; an argument 3
    // therefore appears as the string "3".
    for (const std::string& argument : call.arguments)
        arguments.push_back(json::quote(argument));
    json::Object fields = line("host");
    fields.text("call", call.method).value("args", json::array(arguments));
    write(fields);
}

void TraceWriter::store(const engine::StoreEvent& event) {
    // A flush concerns no single key, so it gets its own event kind and has to return before key
    // and value are read.
    if (event.op == engine::StoreOp::Flush) {
        write(line("flush"));
        return;
    }
    json::Object fields = line("store");
    fields.text("key", event.key);
    if (const bool* flag = std::get_if<bool>(&event.value)) {
        fields.boolean("value", *flag);
    } else {
        // Whatever is not a bool must hold an int here; std::get throws std::bad_variant_access
        // otherwise.
        fields.integer("value", std::get<int>(event.value));
    }
    write(fields);
}

void TraceWriter::http(const engine::HttpEvent& event) {
    json::Object fields = line("http");
    fields.text("op", event.op == engine::HttpOp::Send ? "send" : "response").text("url", event.url);
    // A status code exists only once an answer has come, so send lines leave the field out.
    if (event.op == engine::HttpOp::Response)
        fields.integer("code", event.code);
    write(fields);
}

void TraceWriter::logLine(std::string_view text, engine::LogLevel level) {
    json::Object fields = line("log");
    // Only debug lines name their level; a line without the field came from some other level.
    if (level == engine::LogLevel::Debug)
        fields.text("level", "debug");
    fields.text("text", text);
    write(fields);
}

json::Object TraceWriter::line(std::string_view event) const {
    json::Object line;
    // The time goes in as ready-made JSON, so it stands unquoted. Events within one frame share
    // the same t, and their order in the file tells them apart.
    line.value("t", formatSeconds(clock_.frameTime())).text("ev", event);
    return line;
}

void TraceWriter::write(const json::Object& line) {
    // Flushed a line at a time, so that a run that crashes keeps its trace up to the crash.
    out_ << line.str() << std::endl;
}

}  // namespace launcher

/*
 * Runs a small probe application through the launcher with a JSON-lines trace switched on, then
 * checks what the trace holds. The fixture does one whole run before each of its tests, so the
 * tests mostly pick parsed lines by their "ev" value and compare fields. Inside a run, the first
 * screen makes its calls while it is being created and schedules three later steps, the last of
 * which fades to the second screen. The HTTP callback and the second screen share one flag, and
 * that screen ends the run. The test of repeated host calls uses a different screen and a run of
 * its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_response.h"
#include "engine/scene/layer.h"
#include "engine/scene/transition.h"
#include "engine/store/settings_store.h"
#include "host/demo_class.h"
#include "json_reader.h"
#include "launcher_probe.h"
#include "local_http_server.h"

// The game's classes are in no namespace, and so are these stand-ins.
// The game's kind of layer laid over a scene, and a toolkit-like one that is not the game's own screen.
class OverLayer : public engine::Layer {
  public:
    static OverLayer* create() { return engine::createAutoreleased<OverLayer>(); }
};
class QelBlocker : public engine::Layer {
  public:
    static QelBlocker* create() { return engine::createAutoreleased<QelBlocker>(); }
};

namespace {
// Set by TraceProbe::heard and polled by SecondScreen::tick, which have no pointer to each other.
// runProbe clears it before a run; a value left over from an earlier run would let the second
// screen end the next one without its response.
bool responded = false;
}

// The screen the first one fades to: it ends the run once the fade is over and the HTTP response came.
class SecondScreen : public engine::Layer {
  public:
    static SecondScreen* create() {
        auto* screen = engine::createAutoreleased<SecondScreen>();
        screen->schedule(engine::method(&SecondScreen::tick));
        return screen;
    }
    // Headless frames take next to no time, so a frame count bounds nothing while the response is on
    // its way: the screen waits for it a millisecond a frame.
    void tick(float) {
        if (!responded)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The parent is the scene built around this screen, and it is the running scene only after
        // the transition has handed over to it. Both conditions are needed because the response
        // and the end of the fade can come in either order.
        if (responded && engine::Director::shared().getRunningScene() == getParent())
            engine::Director::shared().end();
    }
};

// Does one thing of each kind the trace follows: logs, calls the host, plays sound, stores settings,
// sends an HTTP request, lays a layer over itself and takes it off, and fades to the second screen.
class TraceProbe : public engine::Layer {
  public:
    static TraceProbe* create(const std::string& url) {
        auto* probe = engine::createAutoreleased<TraceProbe>();
        // The calls are made before the probe has a parent: create() returns first, and only then
        // does sceneWith put the probe in a scene.
        probe->start(url);
        return probe;
    }

  private:
    void start(const std::string& url) {
        // The quotes and the tab must be escaped in JSON, while the two bytes C3 A9 are one UTF-8
        // character that is expected in the file unchanged.
        engine::log("probe: a \"quoted\" word,\ta tab and caf\xC3\xA9");
        engine::logDebug("probe: a debug line");
        demoClass::My_LanguageCodeIs(1);
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        audio.playMusic("BGM.mp3", true);
        audio.playEffect("Partical.mp3");
        // One half is exact in binary, so the test can compare the traced value for equality
        // although it passes through a float.
        audio.setEffectsVolume(0.5f);
        audio.stopMusic();
        engine::SettingsStore& store = engine::SettingsStore::shared();
        // A boolean and a number are stored so that the test can tell whether the trace keeps a
        // value's type.
        store.setBool("probe_flag", true);
        store.setInt("probe_count", 3);
        store.flush();
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setUrl(url);
        request->setResponseMethod(this, engine::method(&TraceProbe::heard));
        engine::HttpClient::shared().send(request);
        holder_ = engine::Node::create();
        addChild(holder_);
        // The three steps are 0.1 s apart, well over a frame of 1/60 s, so their order is fixed
        // and the tests can tell their trace times apart with a margin of 0.02 s.
        scheduleOnce(engine::method(&TraceProbe::layOver), 0.1f);
        scheduleOnce(engine::method(&TraceProbe::takeOff), 0.2f);
        scheduleOnce(engine::method(&TraceProbe::moveOn), 0.3f);
    }
    // Neither argument is looked at, so the run is released whatever the reply was; the status is
    // checked in the trace instead.
    void heard(engine::HttpClient*, engine::HttpResponse*) { responded = true; }
    // Adds four layers of which only the first should be traced. The second and third lie directly
    // on the screen but are not of a game layer's class, and the fourth has the right class but
    // the wrong parent.
    void layOver(float) {
        over_ = OverLayer::create();
        addChild(over_, 1500);
        addChild(QelBlocker::create(), 10);
        addChild(engine::LayerColor::create({0, 0, 0, 128}), 11);
        holder_->addChild(OverLayer::create(), 12);  // not laid over the screen itself
    }
    // over_ is null until layOver has run, so this step has to stay scheduled after that one.
    void takeOff(float) { over_->removeFromParent(); }
    void moveOn(float) {
        engine::Director::shared().replaceScene(
            engine::TransitionFade::create(0.5f, launcher_probe::sceneWith(SecondScreen::create())));
    }

    engine::Node* holder_ = nullptr;
    OverLayer* over_ = nullptr;
};

// Calls the host in each of its first 30 frames, as the surgery scene does in all of its.
class EveryFrameCaller : public engine::Layer {
  public:
    // Must stay below the 40 frames of the run that uses it, so that frames without the call
    // follow and the repeats are seen to stop.
    static constexpr int kCallingFrames = 30;
    static EveryFrameCaller* create() {
        auto* caller = engine::createAutoreleased<EveryFrameCaller>();
        caller->schedule(engine::method(&EveryFrameCaller::tick));
        return caller;
    }
    void tick(float) {
        // The counter is compared before it grows: values 0 to 29 call the host, which makes 30
        // calls, and later frames only count.
        if (frames_++ < kCallingFrames)
            demoClass::QelPromotion_HideMoreButton();
    }

  private:
    int frames_ = 0;
};

namespace {

using launcher_probe::ProbeApp;
using launcher_probe::ProbeRun;
using testing_support::JsonValue;

class LauncherTrace : public testing::Test {
  protected:
    void SetUp() override { runProbe(false); }
    // Can be called again within a test, as the debug test does: the run's options are set anew
    // and `lines` is replaced. If the run fails, the assertion leaves this helper early and
    // `lines` keeps its earlier content.
    void runProbe(bool debugLog) {
        responded = false;
        // The route has no query although the probe asks for "/hit?cid=secret"; the 200 expected
        // in the trace depends on the server matching the path alone.
        server.route("/hit", testing_support::LocalHttpServer::Reply::withStatus(200, "ok"));
        run.options.debugLog = debugLog;
        run.options.trace = run.path("trace.jsonl");
        run.options.frames = 100000;  // a bound only: the second screen ends the run
        ASSERT_EQ(run.run(), 0);
        lines = testing_support::readJsonLines(run.path("trace.jsonl"));
    }
    // Gives copies in the order of the file, so a result stays valid when runProbe replaces
    // `lines`.
    std::vector<JsonValue> linesOf(const std::string& event) const {
        std::vector<JsonValue> found;
        for (const JsonValue& line : lines) {
            if (line["ev"].string == event)
                found.push_back(line);
        }
        return found;
    }

    // Declared before the app, whose scene maker asks it for its address; members are destroyed in
    // reverse order, so the server also outlives the app and the run.
    testing_support::LocalHttpServer server;
    ProbeApp app{
        [this] { return launcher_probe::sceneWith(TraceProbe::create(server.url("/hit?cid=secret"))); }};
    ProbeRun run;
    std::vector<JsonValue> lines;
};

TEST_F(LauncherTrace, EveryLineStartsWithItsTimeAndKindInOrder) {
    ASSERT_FALSE(lines.empty());
    // Starting from 0 also rules out a negative first time. Equal times are accepted, since
    // several lines can be written in one frame.
    double previous = 0;
    for (const JsonValue& line : lines) {
        const std::vector<std::string> keys = line.keys();
        ASSERT_GE(keys.size(), 2u);
        EXPECT_EQ(keys[0], "t");
        EXPECT_EQ(keys[1], "ev");
        EXPECT_GE(line["t"].number, previous);
        previous = line["t"].number;
    }
}

TEST_F(LauncherTrace, SceneChangesNameTheScenesLayerAndTheFade) {
    const std::vector<JsonValue> scenes = linesOf("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["op"].string, "run");
    EXPECT_EQ(scenes[0]["name"].string, "TraceProbe");
    EXPECT_FALSE(scenes[0].has("fade"));
    EXPECT_EQ(scenes[1]["op"].string, "replace");
    EXPECT_EQ(scenes[1]["name"].string, "SecondScreen");
    EXPECT_EQ(scenes[1]["fade"].number, 0.5);
    // The change is traced when it is asked for, at about 0.3 s, and not when the half-second fade
    // is over. The margin of 0.02 s leaves room for one frame of about 0.0167 s.
    EXPECT_NEAR(scenes[1]["t"].number, 0.3, 0.02);
}

TEST_F(LauncherTrace, OnlyTheGamesLayersLaidOverTheScreenAreTraced) {
    const std::vector<JsonValue> layers = linesOf("layer");
    // One add and one remove of the same layer; a line for one of the other three layers would
    // make the count wrong.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]["op"].string, "add");
    EXPECT_EQ(layers[1]["op"].string, "remove");
    for (const JsonValue& layer : layers) {
        EXPECT_EQ(layer["name"].string, "OverLayer");
        EXPECT_EQ(layer["z"].number, 1500);
    }
    EXPECT_NEAR(layers[0]["t"].number, 0.1, 0.02);
    EXPECT_NEAR(layers[1]["t"].number, 0.2, 0.02);
}

TEST_F(LauncherTrace, SoundCallsKeepTheirFields) {
    const std::vector<JsonValue> music = linesOf("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0]["op"].string, "play");
    EXPECT_EQ(music[0]["file"].string, "BGM.mp3");
    EXPECT_TRUE(music[0]["loop"].boolean);
    // Comparing the whole key list shows that a stop carries neither a file nor a loop field.
    EXPECT_EQ(music[1].keys(), (std::vector<std::string>{"t", "ev", "op"}));
    EXPECT_EQ(music[1]["op"].string, "stop");

    const std::vector<JsonValue> effects = linesOf("effect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].keys(), (std::vector<std::string>{"t", "ev", "op", "file", "loop", "id"}));
    EXPECT_EQ(effects[0]["file"].string, "Partical.mp3");
    EXPECT_FALSE(effects[0]["loop"].boolean);
    EXPECT_GT(effects[0]["id"].number, 0);
    EXPECT_EQ(effects[1]["op"].string, "volume");
    EXPECT_EQ(effects[1]["value"].number, 0.5);
}

TEST_F(LauncherTrace, HostCallsStoredSettingsAndHttp) {
    const std::vector<JsonValue> host = linesOf("host");
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0]["call"].string, "call_multilang");
    ASSERT_EQ(host[0]["args"].items.size(), 1u);
    // Arguments are traced as strings, so the integer 1 passed by the probe is expected as "1".
    EXPECT_EQ(host[0]["args"][0].string, "1");

    const std::vector<JsonValue> store = linesOf("store");
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0]["key"].string, "probe_flag");
    EXPECT_EQ(store[0]["value"].type, JsonValue::Type::Boolean);
    EXPECT_TRUE(store[0]["value"].boolean);
    EXPECT_EQ(store[1]["key"].string, "probe_count");
    EXPECT_EQ(store[1]["value"].number, 3);
    const std::vector<JsonValue> flushes = linesOf("flush");
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_EQ(flushes[0].keys(), (std::vector<std::string>{"t", "ev"}));

    const std::vector<JsonValue> http = linesOf("http");
    ASSERT_EQ(http.size(), 2u);
    EXPECT_EQ(http[0]["op"].string, "send");
    // The probe's URL ends in "?cid=secret"; the trace must show it without the query.
    EXPECT_EQ(http[0]["url"].string, server.url("/hit"));
    EXPECT_FALSE(http[0].has("code"));
    EXPECT_EQ(http[1]["op"].string, "response");
    EXPECT_EQ(http[1]["code"].number, 200);
}

TEST_F(LauncherTrace, EveryLogLineIsThereEscaped) {
    std::vector<std::string> texts;
    for (const JsonValue& line : linesOf("log"))
        texts.push_back(line["text"].string);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "probe: a \"quoted\" word,\ta tab and caf\xC3\xA9"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "host call: call_multilang \"1\""), texts.end());
    // The parsed texts above are already unescaped, so the escaping itself can only be checked in
    // the file's raw text. The raw literal holds each backslash as a character of its own; the
    // second literal is an ordinary one because a raw literal would not turn \xC3\xA9 into bytes.
    const std::string raw = run.readFile("trace.jsonl");
    EXPECT_NE(raw.find(R"("text":"probe: a \"quoted\" word,\ta tab and caf)"
                       "\xC3\xA9\"}"),
              std::string::npos);
}

TEST_F(LauncherTrace, DebugLinesAreThereOnlyWhenAskedForAndMarked) {
    // These lines come from the run in SetUp, which had the debug log off.
    for (const JsonValue& line : linesOf("log")) {
        EXPECT_NE(line["text"].string, "probe: a debug line");
        EXPECT_FALSE(line.has("level")) << line["text"].string;
    }

    runProbe(true);
    int debugLines = 0;
    for (const JsonValue& line : linesOf("log")) {
        const bool isDebugLine = line["text"].string == "probe: a debug line";
        debugLines += isDebugLine;
        // A line without a level reads as an empty string here, so one comparison covers both the
        // marked debug line and the unmarked others.
        EXPECT_EQ(line["level"].string, isDebugLine ? "debug" : "") << line["text"].string;
    }
    EXPECT_EQ(debugLines, 1);
}

TEST(LauncherTraceOfRepeats, KeepsEveryCallWhileTheLogTellsTheRunOnceWithItsCount) {
    ProbeApp app{[] { return launcher_probe::sceneWith(EveryFrameCaller::create()); }};
    ProbeRun run;
    run.options.trace = run.path("trace.jsonl");
    run.options.frames = 40;
    ASSERT_EQ(run.run(), 0);
    int calls = 0;
    std::vector<JsonValue> logged;
    for (const JsonValue& line : testing_support::readJsonLines(run.path("trace.jsonl"))) {
        calls += line["ev"].string == "host" && line["call"].string == "hideMore";
        // The prefix catches both the plain line and the one with the count.
        if (line["ev"].string == "log" && line["text"].string.starts_with("host call: hideMore"))
            logged.push_back(line);
    }
    EXPECT_EQ(calls, EveryFrameCaller::kCallingFrames);
    // The first call is logged at once and the other 30 - 1 = 29 are summed up in a second line.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["text"].string, "host call: hideMore");
    EXPECT_EQ(logged[1]["text"].string, "host call: hideMore (29 more times, frame after frame)");
    // Told at the end of the first frame without the call, not at the end of the run.
    EXPECT_NEAR(logged[1]["t"].number, EveryFrameCaller::kCallingFrames / 60.0, 1e-3);
}

}  // namespace

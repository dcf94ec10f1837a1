#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "file_text.h"
#include "host/renderer_start.h"
#include "launcher.h"
#include "scratch_folder.h"

namespace launcher_probe {

// An application for the launcher to start through the renderer start entry, as the game will be: it
// runs the scene the test makes, and notes the background and foreground calls.
class ProbeApp : public engine::Application {
  public:
    explicit ProbeApp(std::function<engine::Scene*()> makeScene) : makeScene_(std::move(makeScene)) {
        brenvik::setApplicationStarter([this] { launch(); });
    }
    ~ProbeApp() override { brenvik::setApplicationStarter(nullptr); }

    bool applicationDidFinishLaunching() override {
        engine::Director::shared().setDesignResolutionSize({320, 480}, engine::ResolutionPolicy::FillAndCrop);
        engine::Director::shared().runWithScene(makeScene_());
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;

  private:
    std::function<engine::Scene*()> makeScene_;
};

// A scene holding `layer` as its layer.
inline engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

// Headless launcher options whose files land in a scratch folder.
struct ProbeRun {
    testing_support::ScratchFolder folder;
    launcher::Options options;

    ProbeRun() {
        options.headless = true;
        options.dataDir = (folder / "data").string();
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    void writeFile(const std::string& name, const std::string& text) const {
        testing_support::writeFileText(folder / name, text);
    }
    std::string readFile(const std::string& name) const {
        return testing_support::readFileText(folder / name);
    }
    std::vector<std::string> readLines(const std::string& name) const {
        std::istringstream text(readFile(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    int run() const { return launcher::run(options); }
};

}  // namespace launcher_probe

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/action_manager.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace action_testing {

inline constexpr float kFrame = 1.0f / 60;

// A running node and a frame clock that drives the action manager, as the director's frame would.
class ActionStage : public testing::Test {
  public:
    // A new node (autoreleased) that counts as part of the running scene, so its actions run.
    static engine::Node* runningNode() {
        engine::Node* node = engine::Node::create();
        node->onEnter();
        return node;
    }

  protected:
    ~ActionStage() override { engine::ActionManager::shared().removeAllActions(); }

    void runFrames(int frames, float frameTime = kFrame) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            engine::ActionManager::shared().update(frameTime);
        }
    }

    int frame_ = 0;  // frames run so far
    engine::RefPtr<engine::Node> node_ = runningNode();
};

// Writes down which of its methods the call-backs call, and in which frame of the stage.
class CallLog : public engine::Ref {
  public:
    static CallLog* create(const int* frame) {
        auto* log = new CallLog(frame);
        log->autorelease();
        return log;
    }

    void first() { note("first"); }
    void second() { note("second"); }
    void third() { note("third"); }

    std::vector<std::pair<std::string, int>> calls;

  private:
    explicit CallLog(const int* frame) : frame_(frame) {}
    void note(std::string name) { calls.emplace_back(std::move(name), *frame_); }

    const int* frame_;
};

// Names a case of a table by its `name`, in the letters a test name allows.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

}  // namespace action_testing

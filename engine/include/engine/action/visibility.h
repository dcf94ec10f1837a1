#pragma once

#include "engine/action/instant_action.h"

namespace engine {

// Makes the node visible.
class Show : public InstantAction {
  public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;

  protected:
    void act() override;
};

// Makes the node invisible.
class Hide : public InstantAction {
  public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;

  protected:
    void act() override;
};

}  // namespace engine

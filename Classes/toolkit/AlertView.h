#pragma once

#include <string>

#include "engine/base/methods.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/menu_item.h"

// A two-button message box in the game's own art: a backdrop tinted red that fades in, a body panel that
// pops in with a title, a wrapped message and two buttons with black texts. A button, released over itself,
// calls the caller's method for it on the target, with the target as its argument, and then removes the
// alert. Touches outside the buttons still reach the screen underneath. Texts are smaller on a device set to
// Russian.
class AlertView : public engine::Layer {
  public:
    static constexpr int kBackdropZOrder = 1000;
    static constexpr int kBodyZOrder = 1001;
    static constexpr std::uint8_t kBackdropOpacity = 225;

    // Autoreleased; null when the alert cannot be made. The caller adds it to a scene, normally on top. The
    // target is not retained: it must outlive the alert (the scene that shows it, as a rule).
    static AlertView* create(const std::string& title, const std::string& message,
                             const std::string& firstButton, const std::string& secondButton,
                             engine::Ref* target, engine::SenderMethod firstCallback,
                             engine::SenderMethod secondCallback);
    using engine::Layer::init;  // the node's own, which the one below stands beside
    bool init(const std::string& title, const std::string& message, const std::string& firstButton,
              const std::string& secondButton, engine::Ref* target, engine::SenderMethod firstCallback,
              engine::SenderMethod secondCallback);

    // The buttons' own handlers: the chosen callback, then the removal.
    void button1Callback(engine::Ref* sender);
    void button2Callback(engine::Ref* sender);
    // Removes the alert from its parent, with clean-up.
    void cleanUpCallback();

    engine::Sprite* backdrop() const { return backdrop_; }
    engine::Sprite* body() const { return body_; }
    engine::Label* title() const { return title_; }
    engine::Label* message() const { return message_; }
    engine::MenuItem* button(int number) const { return number == 1 ? first_ : second_; }
    engine::Label* buttonText(int number) const { return number == 1 ? firstText_ : secondText_; }

  private:
    void addBody(const std::string& title, const std::string& message);
    void addButtons(const std::string& firstText, const std::string& secondText);
    void sizeTextsForTheLanguage();
    void popIn();
    void answer(engine::CallMethod call);
    void callFirst();
    void callSecond();

    engine::Ref* target_ = nullptr;
    engine::SenderMethod firstCallback_ = nullptr;
    engine::SenderMethod secondCallback_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::MenuItem* first_ = nullptr;
    engine::MenuItem* second_ = nullptr;
    engine::Label* firstText_ = nullptr;
    engine::Label* secondText_ = nullptr;
};

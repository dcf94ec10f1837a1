#pragma once

#include <string>

#include "engine/base/ref.h"

namespace engine {

// One text value as an engine object, so that it can travel in an Array.
class String : public Ref {
public:
    String() = default;
    explicit String(std::string text) : text_(std::move(text)) {}

    static String* create(std::string text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const std::string& text() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine

#pragma once

namespace engine {

// Where each line of a label sits across the label's width.
enum class TextAlignment { Left, Center, Right };

}  // namespace engine

#pragma once

namespace lt {

// Where text sits along a line, and where its lines sit in their box.
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

} // namespace lt

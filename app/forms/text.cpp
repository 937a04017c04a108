/*
 * Fills each line with as many words as the caller's measure lets in. The lines are views into the
 * text.
 */
#include "app/forms/text.h"

#include <algorithm>

namespace forms {
namespace {

// Where the first word at or after `from` ends.
std::size_t EndOfWord(std::string_view text, std::size_t from) {
  // With no word left both searches give npos, which min turns into the size.
  return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
}

}  // namespace

std::vector<std::string_view> BreakLines(std::string_view text, int width,
                                         const std::function<int(std::string_view)>& measure) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = EndOfWord(text, 0);
    // With room for 10 equal letters, "one two three" becomes "one two" and "three".
    while (end < text.size() && measure(text.substr(0, EndOfWord(text, end))) <= width) {
      end = EndOfWord(text, end);
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
  }
  return lines;
}

}  // namespace forms

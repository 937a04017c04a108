#include "app/forms/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, BreaksAtSpacesOnly) {
  using Lines = std::vector<std::string_view>;
  const std::pair<std::string_view, Lines> cases[] = {
      {"", {}},
      {"abc def", {"abc def"}},  // fits exactly
      {"abc defg", {"abc", "defg"}},
      {"a   b cd", {"a   b", "cd"}},
      {"ab         cd", {"ab", "cd"}},
      {"a stop-frame b", {"a", "stop-frame", "b"}},
      {"abc def ", {"abc def"}},
      {"  ab", {"  ab"}},
  };
  const auto measure = [](std::string_view text) { return static_cast<int>(text.size()); };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(forms::BreakLines(text, 7, measure), lines) << '"' << text << '"';
  }
}

}  // namespace

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace forms {

// The result of Show, Hide and a Caption put. Negative means failure.
enum class [[nodiscard]] Status : std::int32_t {
  Ok = 0,
  Refused = -1,       // the windowing system would not do it
  DamagedImage = -2,  // a picture or the icon cannot be read
  UnknownName = -3,   // there is no such form or label
};

constexpr bool Failed(Status status) {
  return status < Status::Ok;
}

// Leaves the handler at once. Only the run time catches it; what() is the text for the user.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(Status status, std::string_view object, std::string_view interface_name,
               std::string_view member);
};

// The error raise, for a Form or a Label.
template <typename Object>
void RaiseIfFailed(Status status, const Object& object, std::string_view member) {
  if (Failed(status)) {
    throw RunTimeError(status, object.Name(), Object::kInterface, member);
  }
}

}  // namespace forms

/*
 * Builds the Russian text the user sees when an operation fails: the member, the object, its
 * interface and the status as a number, -1 for Refused.
 */
#include "app/forms/error.h"

#include <string>

namespace forms {

RunTimeError::RunTimeError(Status status, std::string_view object, std::string_view interface_name,
                           std::string_view member)
    : std::runtime_error("Не удалось выполнить операцию " + std::string(member) + " для объекта " +
                         std::string(object) + " (" + std::string(interface_name) +
                         "), код ошибки " + std::to_string(static_cast<int>(status)) + ".") {}

}  // namespace forms

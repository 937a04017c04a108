/*
 * Shows a message and returns once its box has closed.
 */
#pragma once

#include "app/forms/platform.h"

namespace platform {

void ShowMessage(const forms::Message& message);

}  // namespace platform

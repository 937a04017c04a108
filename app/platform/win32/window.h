#pragma once

#include <deque>
#include <memory>

#include "app/forms/platform.h"
#include "app/platform/win32/win32.h"

namespace platform {

// The window appends its clicks and its closing to `events`. Null when Windows refuses.
std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan,
                                           std::deque<forms::Event>& events);

// Lets a form act on Tab and Enter before the focused control sees them. True if it did.
bool HandleKey(const MSG& message);

}  // namespace platform

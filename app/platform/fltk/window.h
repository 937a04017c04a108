#pragma once

#include <deque>
#include <memory>

#include "app/forms/platform.h"

namespace platform {

// The window appends its clicks and its closing to `events`.
std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan,
                                           std::deque<forms::Event>& events);

}  // namespace platform

// The course host: which windows there are, which comes first, and when the program ends.
#pragma once

#include "app/forms/run_time.h"

namespace course {

extern const forms::Project kProject;

}  // namespace course

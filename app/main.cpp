/*
 * Runs the course on a platform that outlives the run time.
 */
#include "app/course.h"

int main() {
  const auto platform = forms::OpenPlatform();
  return forms::RunTime(course::kProject, *platform).Run();
}

// Prints whether the running course is DPI-aware. Wine 8 stretches no window, so there the pixels
// cannot tell; and it answers only a process that asks about itself, so the course is made to ask.
#include <windows.h>

#include <bit>
#include <cstdio>

int main() {
  DWORD id = 0;
  GetWindowThreadProcessId(FindWindowW(nullptr, L"Захват кадра клавенто"), &id);
  // A system library lies at the same address in every process.
  const auto question = std::bit_cast<LPTHREAD_START_ROUTINE>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "IsProcessDPIAware"));
  HANDLE thread = CreateRemoteThread(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id), nullptr, 0,
                                     question, nullptr, 0, nullptr);
  DWORD answer = FALSE;
  if (WaitForSingleObject(thread, INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeThread(thread, &answer) == FALSE) {
    return 1;
  }
  std::fputs(answer == TRUE ? "aware" : "unaware", stdout);
}

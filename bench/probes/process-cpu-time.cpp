// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "process-cpu-time.h"

#include <filesystem>
#include <fstream>
#include <string>

// Adds up the first schedstat number of each thread listed under the process's task directory. A
// thread whose file cannot be read adds nothing, and a directory that cannot be opened gives zero.
std::chrono::nanoseconds processCpuTime(pid_t pid) {
  std::chrono::nanoseconds total{0};
  std::error_code ignored;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long onCpu = 0;
    if (schedstat >> onCpu) {
      total += std::chrono::nanoseconds(onCpu);
    }
  }
  return total;
}

// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "process-memory.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Filters the process's status file line by line into a map from name to number, and throws if the
// file cannot be opened.
std::map<std::string, long> processMemoryKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  if (!status) {
    throw std::runtime_error("cannot read the status of process " + std::to_string(pid));
  }
  std::map<std::string, long> kilobytes;
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with("Vm") && !line.starts_with("Rss")) {
      continue;
    }
    std::istringstream fields(line);
    std::string name;
    long value = 0;
    // Extraction splits at whitespace: "VmRSS:  5120 kB" gives "VmRSS:" and 5120, and the unit
    // stays unread.
    if (fields >> name >> value) {
      name.pop_back();  // the colon after the name
      kilobytes[name] = value;
    }
  }
  return kilobytes;
}

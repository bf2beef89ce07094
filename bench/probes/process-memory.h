// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <sys/types.h>

// The "Vm..." and "Rss..." lines of /proc/PID/status, in kB, keyed by name ("VmRSS").
std::map<std::string, long> processMemoryKilobytes(pid_t pid);

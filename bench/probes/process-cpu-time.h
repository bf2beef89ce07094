// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <sys/types.h>

// The processor time all live threads of a process have run so far, to the nanosecond
// (the first field of /proc/PID/task/*/schedstat): unlike the wall clock, it hardly
// grows when other work on a shared machine delays the process.
std::chrono::nanoseconds processCpuTime(pid_t pid);

// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Keeps one processor busy with arithmetic until the given number of seconds has passed,
// then exits by itself: the load beside which the pacing is measured.
//
//   cpu-load SECONDS
#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SECONDS\n", argv[0]);
    return 2;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::stod(argv[1]));
  volatile unsigned long sum = 0;
  while (std::chrono::steady_clock::now() < end) {
    for (unsigned long i = 0; i < 1000000; ++i) {
      sum = sum + i;
    }
  }
  return 0;
}

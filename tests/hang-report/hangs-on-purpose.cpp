// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Hangs for good, in functions named for it, for the test of tests/support/report-hang.sh:
// the main thread waits for a second one that waits for a word that never comes.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex mutex;
std::condition_variable word;

[[gnu::noinline]] void waitForAWordThatNeverComes() {
  std::unique_lock lock(mutex);
  word.wait(lock, [] { return false; });
}

[[gnu::noinline]] void waitForTheThreadThatWaits(std::thread& waiting) { waiting.join(); }

}  // namespace

int main() {
  std::thread waiting(waitForAWordThatNeverComes);
  waitForTheThreadThatWaits(waiting);
}

// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/tick-schedule.h"

#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;
using Clock = TTickSchedule::Clock;

struct Delivery {
  std::chrono::milliseconds at;
  std::chrono::milliseconds nextDue;
};

TEST(TickSchedule, TicksFallDueAtWholeIntervalsFromTheStart) {
  const Clock::time_point t0{};
  const std::vector<Delivery> table{
      {100ms, 200ms},  // on time
      {230ms, 300ms},  // late: the next keeps its place
      {300ms, 400ms},
      {650ms, 700ms},  // two periods late: the missed ones are skipped, not bunched
      {705ms, 800ms},
  };
  TTickSchedule schedule;
  schedule.start(t0, 100ms);
  EXPECT_EQ(schedule.nextDue(), t0 + 100ms) << "the first tick comes a whole interval after the start";
  for (const auto& delivery : table) {
    schedule.delivered(t0 + delivery.at);
    EXPECT_EQ(schedule.nextDue(), t0 + delivery.nextDue) << "delivered at " << delivery.at.count() << " ms";
  }
  schedule.start(t0 + 1000ms, 300ms);
  EXPECT_EQ(schedule.nextDue(), t0 + 1300ms) << "a restart counts from the restart";
}
}  // namespace

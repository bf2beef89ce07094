// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/label.h"
#include "components/timer.h"
#include "components/trackbar.h"

// The slider's position is the answer time in seconds: shows it, then makes it the pace.
void showAnswerTime(const TTrackBar& slider, TLabel& seconds, TTimer& answerTimer);

// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/application.h"

// Creates the program's main window, Form1: each program links the one way it has.
void createMainWindow(TApplication& application);

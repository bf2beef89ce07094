// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "main-window.h"

#include "window/Unit1.h"

// The window as its stored layout has it, with the built-in dictation.
void createMainWindow(TApplication& application) { application.createForm(Form1); }

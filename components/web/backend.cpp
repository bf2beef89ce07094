// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "backend.h"

#include "button.h"
#include "form.h"
#include "label.h"
#include "node.h"
#include "timer.h"
#include "trackbar.h"

namespace {
WebFormPeer& formPeer(TPeer& form) { return static_cast<WebFormPeer&>(form); }
}  // namespace

std::unique_ptr<TPeer> WebBackend::createPeer(TForm& form) { return std::make_unique<WebFormPeer>(form); }

std::unique_ptr<TPeer> WebBackend::createPeer(TLabel& label, TPeer& form) {
  return std::make_unique<WebLabelPeer>(label, formPeer(form));
}

std::unique_ptr<TPeer> WebBackend::createPeer(TButton& button, TPeer& form) {
  return std::make_unique<WebButtonPeer>(button, formPeer(form));
}

std::unique_ptr<TPeer> WebBackend::createPeer(TTrackBar& trackBar, TPeer& form) {
  return std::make_unique<WebTrackBarPeer>(trackBar, formPeer(form));
}

std::unique_ptr<TPeer> WebBackend::createPeer(TTimer& timer) { return std::make_unique<WebTimerPeer>(timer); }

void WebBackend::run() { waitForWebQuit(); }

void WebBackend::quit() { webQuit(); }

// The page needs nothing more than the browser it runs in, so this cannot fail.
std::unique_ptr<TBackend> createPlatformBackend(std::string_view) { return std::make_unique<WebBackend>(); }

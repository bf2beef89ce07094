// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The web backend: makes each component's peer, waits in the page's event loop
// (page-loop.js), and finds the resources its build embeds.

#include "backend.h"

#include "button.h"
#include "components/embedded/embedded-resources.h"
#include "components/startup-error.h"
#include "form.h"
#include "label.h"
#include "timer.h"
#include "trackbar.h"

#include <emscripten.h>

// The page side of the event loop (page-loop.js).
EM_ASYNC_JS(void, webWaitForQuit, (), { await ZapovikLoop.wait(); });
EM_JS(void, webQuit, (), { ZapovikLoop.quit(); });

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

void WebBackend::run() { webWaitForQuit(); }

void WebBackend::quit() { webQuit(); }

std::optional<std::string_view> WebBackend::findResource(std::string_view name) const {
  return findEmbeddedResource(name);
}

// The page needs nothing more than the browser it runs in, so this cannot fail.
std::unique_ptr<TBackend> createPlatformBackend(std::string_view) { return std::make_unique<WebBackend>(); }

// The page shows each line of the error stream (page-errors.js), where no console is open.
void reportStartupError(std::string_view programName, std::string_view reason) {
  printStartupError(programName, reason);
}

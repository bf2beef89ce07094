// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The web backend: makes each component's peer, hands the loop to the browser (page-loop.js),
// and finds the resources its build embeds.

#include "backend.h"

#include "button.h"
#include "components/embedded/embedded-resources.h"
#include "components/startup-error.h"
#include "form.h"
#include "label.h"
#include "timer.h"
#include "trackbar.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

// The page side of the event loop (page-loop.js).
EM_JS(void, webLoopBegins, (), { ZapovikLoop.begin(); });
EM_JS(void, webLoopEnds, (WebBackend* backend), { ZapovikLoop.end(backend); });

// A resource the page holds (page-resources.js): its size in bytes, or -1 where it has none.
EM_JS(int, webPageResourceSize, (const char* name), { return ZapovikPageResources.size(UTF8ToString(name)); });
EM_JS(void, webCopyPageResource, (const char* name, char* into),
      { HEAPU8.set(ZapovikPageResources.bytes(UTF8ToString(name)), into); });

// The page calls this once the handler that quit the loop has returned.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_loop_ended(WebBackend* backend) { backend->ended(); }

// The page ends the program through this, with main()'s status, once main() has returned and
// no loop runs: the C library's exit, which ends the runtime and throws to unwind its caller.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_exit(int status) { std::exit(status); }

namespace {
WebFormPeer& formPeer(TFormPeer& form) { return static_cast<WebFormPeer&>(form); }
}  // namespace

std::unique_ptr<TFormPeer> WebBackend::createPeer(TForm& form) { return std::make_unique<WebFormPeer>(form); }

std::unique_ptr<TPeer> WebBackend::createPeer(TLabel& label, TFormPeer& form) {
  return std::make_unique<WebLabelPeer>(label, formPeer(form));
}

std::unique_ptr<TPeer> WebBackend::createPeer(TButton& button, TFormPeer& form) {
  return std::make_unique<WebButtonPeer>(button, formPeer(form));
}

std::unique_ptr<TPeer> WebBackend::createPeer(TTrackBar& trackBar, TFormPeer& form) {
  return std::make_unique<WebTrackBarPeer>(trackBar, formPeer(form));
}

std::unique_ptr<TPeer> WebBackend::createPeer(TTimer& timer) { return std::make_unique<WebTimerPeer>(timer); }

void WebBackend::run(std::function<void()> ended) {
  ended_ = std::move(ended);
  webLoopBegins();
}

void WebBackend::quit() {
  if (ended_) {
    webLoopEnds(this);
  }
}

void WebBackend::ended() {
  // Taken out first, as it may free this backend.
  if (auto ended = std::exchange(ended_, nullptr)) {
    ended();
  }
}

std::optional<std::string_view> WebBackend::findResource(std::string_view name) const {
  if (const auto embedded = findEmbeddedResource(name)) {
    return embedded;
  }
  if (const auto kept = pageResources_.find(name); kept != pageResources_.end()) {
    return kept->second;
  }
  const std::string key(name);
  const int size = webPageResourceSize(key.c_str());
  if (size < 0) {
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  webCopyPageResource(key.c_str(), bytes.data());
  return pageResources_.emplace(key, std::move(bytes)).first->second;
}

// The page needs nothing more than the browser it runs in, so this cannot fail.
std::unique_ptr<TBackend> createPlatformBackend(std::string_view) { return std::make_unique<WebBackend>(); }

// The page shows each line of the error stream (page-errors.js), where no console is open.
void reportStartupError(std::string_view programName, std::string_view reason) {
  printStartupError(programName, reason);
}

// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "page-objects.h"

#include <emscripten.h>

#include <map>

EM_JS(void, webListen, (int id), { ZapovikWeb.listen(id); });
EM_JS(void, webDestroy, (int id), { ZapovikWeb.destroy(id); });

namespace {
std::map<int, WebEventHandler>& handlers() {
  static std::map<int, WebEventHandler> table;
  return table;
}
}  // namespace

// The page side calls this for every event of an object that listens.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_web_event(int id, int value) {
  const auto found = handlers().find(id);
  if (found != handlers().end()) {
    // A copy: the handler may destroy its own object.
    const WebEventHandler handler = found->second;
    handler(value);
  }
}

void listenToPageObject(int id, WebEventHandler handler) {
  handlers()[id] = std::move(handler);
  webListen(id);
}

void destroyPageObject(int id) {
  handlers().erase(id);
  webDestroy(id);
}

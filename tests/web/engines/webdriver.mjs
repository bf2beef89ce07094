// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The few W3C WebDriver commands the page tests send, over Node's own fetch: a session is
// a base address and an id, and every command is a JSON request whose answer holds either
// a value or an error.

export class WebDriverError extends Error {
  constructor(command, error, message) {
    super(`${command}: ${error}${message ? `: ${message}` : ''}`);
    this.error = error;
  }
}

// A driver that does not answer within the timeout fails the command rather than hang it.
export async function send(base, method, path, body, timeout = 60000) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeout),
  }).catch((error) => {
    throw new WebDriverError(`${method} ${path}`, 'no answer', error.message);
  });
  const text = await response.text();
  let answer;
  try {
    answer = JSON.parse(text);
  } catch {
    throw new WebDriverError(`${method} ${path}`, `HTTP ${response.status}`, text.slice(0, 200));
  }
  if (!response.ok || answer.value?.error) {
    throw new WebDriverError(`${method} ${path}`, answer.value?.error ?? `HTTP ${response.status}`, answer.value?.message);
  }
  return answer.value;
}

// Resolves once the driver at base answers, or rejects after the timeout.
export async function waitForDriver(base, timeout, stillRunning) {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      const status = await send(base, 'GET', '/status', undefined, 2000);
      if (status.ready !== false) {
        return;
      }
    } catch (error) {
      if (error.error !== 'no answer' || Date.now() > end || !stillRunning()) {
        throw new Error(`the WebDriver server at ${base} did not answer: ${error.message}`);
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export async function newSession(base, capabilities) {
  const { sessionId, capabilities: granted } = await send(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
  const prefix = `/session/${sessionId}`;
  return {
    capabilities: granted,
    send: (method, path = '', body) => send(base, method, prefix + path, body),
    end: () => send(base, 'DELETE', prefix),
  };
}

// An element reference in commands and answers.
export const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// The keys of the key actions, by the names Playwright gives them.
export const keyCodes = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C',
  Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};

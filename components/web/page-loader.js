// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Loads the program, its code checked against the build it belongs to, once the page's style
// sheet and fonts are there, and starts it (page-loop.js); says in the error line
// (page-errors.js) what it could not load, and shows there what the program writes to its
// error stream.

(function () {
  // The program's name is its script's, as a desktop program's is its file's; a page that
  // holds its program in itself names it on the script.
  var zapovikScript = document.currentScript.src.replace(/[?#].*$/, '');
  var zapovikProgramName = document.currentScript.dataset.program ||
    zapovikScript.replace(/^.*\//, '').replace(/\.js$/, '');

  // The build writes here the hash of the .wasm this program was linked with, and of the same
  // program built as JavaScript alone, where the page has one (cmake/web-wasm-integrity.cmake).
  var zapovikWasmIntegrity = '@ZAPOVIK_WASM_INTEGRITY@';
  var zapovikJavaScriptIntegrity = '@ZAPOVIK_JAVASCRIPT_INTEGRITY@';

  // The page's one signal to its other scripts (the site's, packaging/web/site.js; the page of
  // one file's, page-whole.js): <html data-zapovik> is "loading" from the moment this script
  // runs, and "settled" once the program has shown its window or the error line has said why
  // it cannot, when the page fetches nothing more; the document then gets the event
  // "zapovik-settled". A page whose program's script did not run has no data-zapovik.
  document.documentElement.dataset.zapovik = 'loading';
  var zapovikSettle = function () {
    if (document.documentElement.dataset.zapovik !== 'settled') {
      document.documentElement.dataset.zapovik = 'settled';
      document.dispatchEvent(new Event('zapovik-settled'));
    }
  };
  // A browser older than the oldest the pages are tested in lacks some of what they use:
  // it says so, rather than stop half-way with the page blank.
  var zapovikMissing = ['Promise', 'fetch', 'AbortController', 'queueMicrotask', 'FontFace', 'URL'].filter(function (name) {
    return !(name in window);
  });
  if (!document.fonts) {
    zapovikMissing.push('document.fonts');
  }
  // WebAssembly can be absent, switched off, or refused by the page's policy, which a
  // browser that does not know 'wasm-unsafe-eval' does (Safari before 16). Where it is
  // absent, the program's script as an older Emscripten makes it (Debian 12's) would stop at
  // once: an empty stand-in lets it go on to the loader, which knows it for none.
  var zapovikWebAssemblyAbsent = typeof WebAssembly !== 'object';
  if (zapovikWebAssemblyAbsent) {
    window.WebAssembly = {};
  }
  var webAssemblyRefusal = function () {
    if (zapovikWebAssemblyAbsent) {
      return 'WebAssembly is not available';
    }
    try {
      // WebKitGTK 2.40 refuses only the instance.
      new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0])));
      return null;
    } catch (error) {
      return 'WebAssembly is refused: ' + error.message;
    }
  };
  var zapovikShowError = function (text) {
    zapovikSettle();
    ZapovikStoredWindow.leave();
    ZapovikErrors.show(text);
  };
  var zapovikSay = function (said, reason) {
    zapovikSettle();
    ZapovikStoredWindow.leave();
    ZapovikErrors.say(zapovikProgramName, said, reason);
  };
  Module['printErr'] = zapovikShowError;
  if (zapovikMissing.length > 0) {
    zapovikSay(ZapovikErrors.oldBrowser, 'missing: ' + zapovikMissing.join(', '));
    Module['instantiateWasm'] = function () { return {}; };
    return;
  }
  ZapovikStoredWindow.draw();

  // The program's code is the .wasm beside its script, or, in a page that holds its program
  // in itself, the base64 of #zapovik-code, fetched as a data: URL and checked the same way.
  // It is compiled as it streams in, or once whole where the server does not say it is
  // WebAssembly. A page that cannot have it (opened as a file, the server gone), or gets code
  // of another build (a site copied in part, a file changed), says so in a line, rather than
  // stay blank or run a program whose halves do not belong together.
  // Where WebAssembly is refused, a page that has its program built as JavaScript alone
  // (PROGRAM-js.js beside PROGRAM.js) runs that, checked against its hash: only then is it
  // fetched. It is the whole program, which starts afresh; this one goes no further.
  var zapovikRunAsJavaScript = function () {
    var script = document.createElement('script');
    script.src = zapovikScript.replace(/\.js$/, '-js.js');
    script.integrity = zapovikJavaScriptIntegrity;
    script.dataset.program = zapovikProgramName;
    script.addEventListener('error', function () {
      zapovikSay(ZapovikErrors.notLoaded, 'cannot load ' + script.src);
    });
    document.body.appendChild(script);
  };
  Module['instantiateWasm'] = Module['zapovikBuiltAsJavaScript'] ? undefined : function (imports, receiveInstance) {
    var embedded = document.getElementById('zapovik-code');
    var url = embedded ? 'data:application/wasm;base64,' + embedded.textContent.trim()
                       : zapovikScript.replace(/\.js$/, '.wasm');
    var shown = embedded ? 'the code in this page' : url;
    var build = embedded ? 'this page' : zapovikProgramName + '.js';
    var refused = webAssemblyRefusal();
    if (refused && !embedded && /^sha256-/.test(zapovikJavaScriptIntegrity)) {
      zapovikRunAsJavaScript();
      return {};
    }
    if (refused) {
      zapovikSay(ZapovikErrors.noWebAssembly, refused);
      return {};
    }
    var fetched = function (integrity) {
      return fetch(url, { credentials: 'same-origin', integrity: integrity }).then(function (response) {
        if (!response.ok) {
          throw new Error(response.status + ' ' + response.statusText);
        }
        return response;
      });
    };
    // Code that is there but fails the hash is of another build; code that is not there
    // fails again without it, and says why.
    var checked = fetched(/^sha256-/.test(zapovikWasmIntegrity) ? zapovikWasmIntegrity : '').catch(function () {
      return fetched('').then(function () {
        var fromAnotherBuild = new Error('it is not from the build of ' + build);
        fromAnotherBuild.fromAnotherBuild = true;
        throw fromAnotherBuild;
      });
    });
    checked
      .then(function (response) {
        if (response.headers.get('Content-Type') === 'application/wasm') {
          return WebAssembly.instantiateStreaming(response, imports);
        }
        return response.arrayBuffer().then(function (code) { return WebAssembly.instantiate(code, imports); });
      })
      .then(function (result) {
        receiveInstance(result.instance, result.module);
      }, function (error) {
        var said = embedded ? ZapovikErrors.damagedFile : error.fromAnotherBuild ? ZapovikErrors.mixedBuilds
                                                                                 : ZapovikErrors.notLoaded;
        zapovikSay(said, 'cannot load ' + shown + ': ' + error.message);
      });
    return {};
  };
  Module['onAbort'] = function (what) {
    zapovikSay(ZapovikErrors.stopped, what);
  };
  Module['onExit'] = function (status) {
    document.documentElement.dataset.exitStatus = status;
  };
  // The window shows with its style sheet and its own fonts from the first paint, so the
  // program starts once they are loaded. They load beside the program's own download, and are
  // all there for a page that goes offline. A page that lacks one (a site copied in part)
  // says which in a line, and shows no window drawn without it.
  var zapovikPageLoaded = (function () {
    var fail = function (url) {
      return Promise.reject(new Error('cannot load ' + url));
    };
    // A style sheet that did not load has no rules, or none that can be read.
    var rulesOf = function (sheet) {
      try {
        return Array.prototype.slice.call(sheet.cssRules);
      } catch (error) {
        return [];
      }
    };
    // A style sheet in the page that its policy refused (a byte changed in it) has none either.
    var sheets = Array.prototype.map.call(document.querySelectorAll('link[rel=stylesheet], style'), function (element) {
      return element.sheet && rulesOf(element.sheet).length > 0 ? null : fail(element.href || 'the style sheet in this page');
    });
    var unquoted = function (family) { return family.replace(/^["']|["']$/g, ''); };
    var fontUrl = function (face) {
      var url = unquoted(face.family) + ' ' + face.weight;
      Array.prototype.forEach.call(document.styleSheets, function (sheet) {
        rulesOf(sheet).forEach(function (rule) {
          var source = rule instanceof CSSFontFaceRule && /url\(["']?([^"')]*)/.exec(rule.style.getPropertyValue('src'));
          if (source && !/^data:/.test(source[1]) &&
              unquoted(rule.style.getPropertyValue('font-family')) === unquoted(face.family) &&
              rule.style.getPropertyValue('font-weight') === face.weight) {
            url = new URL(source[1], sheet.href).href;
          }
        });
      });
      return url;
    };
    var faces = [];
    document.fonts.forEach(function (face) {
      faces.push(face.load().catch(function () { return fail(fontUrl(face)); }));
    });
    return Promise.all(sheets.concat(faces));
  })();
  Module['preRun'] = [function () {
    addRunDependency('page');
    zapovikPageLoaded.then(function () { removeRunDependency('page'); }, function (error) {
      zapovikSay(document.getElementById('zapovik-code') ? ZapovikErrors.damagedFile : ZapovikErrors.notLoaded,
                 error.message);
    });
  }];
  Module['onRuntimeInitialized'] = function () {
    ZapovikLoop.start();
    zapovikSettle();
  };
})();

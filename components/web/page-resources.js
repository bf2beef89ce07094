// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The resources a page holds of its own (backend.cpp's findResource), such as the dictation a
// teacher saved in it: each a <script type="text/plain" data-zapovik-resource="NAME"
// data-crc32="…"> with its bytes in base64, which the page never runs. One whose bytes do not
// give its CRC-32 (the file changed, or cut short in it) is not there, and the program says so.
var ZapovikPageResources = (function () {
  var table = [];
  for (var n = 0; n < 256; ++n) {
    var c = n;
    for (var k = 0; k < 8; ++k) {
      c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    }
    table.push(c >>> 0);
  }
  var crc32 = function (bytes) {
    var crc = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; ++i) {
      crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
    }
    return ((crc ^ 0xFFFFFFFF) >>> 0).toString(16).padStart(8, '0');
  };

  var found = {};
  var bytes = function (name) {
    if (!(name in found)) {
      found[name] = null;
      Array.prototype.forEach.call(document.querySelectorAll('script[type="text/plain"][data-zapovik-resource]'),
        function (element) {
          if (element.dataset.zapovikResource !== name) {
            return;
          }
          try {
            var decoded = Uint8Array.from(atob(element.textContent.trim()), function (ch) { return ch.charCodeAt(0); });
            found[name] = crc32(decoded) === element.dataset.crc32 ? decoded : null;
          } catch (error) {
            found[name] = null;
          }
        });
    }
    return found[name];
  };

  return {
    size: function (name) {
      var held = bytes(name);
      return held ? held.length : -1;
    },
    bytes: bytes,
    crc32: crc32,
  };
})();

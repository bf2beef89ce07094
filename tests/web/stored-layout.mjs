// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A build's stored layout (window/Unit1-VARIANT.layout), which its page is built from: the
// window's place and client area and each control's box and font height, read here so that
// the page tests compare what is drawn with the layout rather than with numbers of their own.
import fs from 'node:fs';

const layoutOf = { 'app/zapovik.html': 'slider', 'app/zapovik-fixed.html': 'fixed' };

// The whole-number properties of each object, by its name: { Form1: { Left: 438, ... }, ... }.
function numbersByObject(text) {
  const objects = {};
  const open = [];
  for (const line of text.split('\n')) {
    const object = line.match(/^\s*object (\w+): \w+$/);
    const number = line.match(/^\s*([\w.]+) = (-?\d+)$/);
    if (object) {
      open.push(object[1]);
      objects[object[1]] = {};
    } else if (line.trim() === 'end') {
      open.pop();
    } else if (number && open.length > 0) {
      objects[open.at(-1)][number[1]] = Number(number[2]);
    }
  }
  return objects;
}

// The layout of a page of the build: { place: [left, top], client: [width, height],
// controls: { Label1: { box: [left, top, width, height], fontSize }, ... }, timers: [names] },
// fontSize being the stored font's pixel height, or undefined where the control keeps the
// page's own.
export function storedLayout(page) {
  const file = new URL(`../../window/Unit1-${layoutOf[page]}.layout`, import.meta.url);
  const [[, form], ...children] = Object.entries(numbersByObject(fs.readFileSync(file, 'utf8')));
  const controls = {};
  // The timer has no box.
  for (const [name, numbers] of children.filter(([, numbers]) => 'Width' in numbers)) {
    const fontHeight = numbers['Font.Height'];
    controls[name] = { box: [numbers.Left, numbers.Top, numbers.Width, numbers.Height], fontSize: fontHeight && -fontHeight };
  }
  const timers = children.filter(([, numbers]) => !('Width' in numbers)).map(([name]) => name);
  return { place: [form.Left, form.Top], client: [form.ClientWidth, form.ClientHeight], controls, timers };
}

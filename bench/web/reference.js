// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The steps of the reference page, each at k x T after Start.
const label = (name) => document.querySelector(`[data-name=${name}]`);
const words = ['Небе...печний', '...шити', '...творити', '...купатися', '...турбований'];
const faces = [];
document.fonts.forEach((face) => faces.push(face.load()));
Promise.allSettled(faces).then(() => {
  document.querySelector('.zapovik-window').hidden = false;
  label('Button1').focus();
});
label('TrackBar1').addEventListener('input', (event) => {
  label('Label4').textContent = event.target.value;
});
label('Button1').addEventListener('click', () => {
  const period = Number(label('TrackBar1').value) * 1000;
  const start = performance.now();
  const steps = [
    ...words.map((word) => () => { label('Label2').textContent = word; }),
    () => { label('Label1').textContent = 'Робота закінчена'; label('Label2').textContent = ' '; },
    () => { document.querySelector('.zapovik-window').remove(); },
  ];
  steps.forEach((step, index) => setTimeout(step, start + (index + 1) * period - performance.now()));
  label('Label1').hidden = false;
  label('Button1').disabled = true;
  label('TrackBar1').disabled = true;
});

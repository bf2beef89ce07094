import { launchEngine } from './engines/index.mjs';
for (const name of process.argv.slice(3)) {
  const engine = await launchEngine(name);
  try {
    const tab = await engine.open('file://' + encodeURI(process.argv[2]), {});
    await new Promise((r) => setTimeout(r, 2000));
    console.log(name, await tab.evaluate(() => ({ window: !!document.querySelector('.zapovik-window:not([hidden])'), error: document.querySelector('.zapovik-error')?.textContent ?? null, title: document.title })));
    console.log(name, await tab.problems());
    await tab.screenshot({ path: `/tmp/file-${name}.png` });
  } finally { await engine.close(); }
}

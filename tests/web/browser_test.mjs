// The game played in headless chromium as a phone: open the page, tap the battlefield until an
// enemy dies and gold is paid, take a screenshot, reload, and check the progress was kept.
// Every wait is bounded. Prints the page's measured figures; a timing is never asserted.
//   node browser_test.mjs BUILD_DIR OUT_DIR   (NODE_PATH names the folder with playwright-core)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './serve.mjs';

const [buildDir = 'build/web', outDir = 'build/web-test'] = process.argv.slice(2);
const require = createRequire(path.join(process.env.NODE_PATH || process.cwd(), 'x.js'));
const { chromium } = require('playwright-core');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

async function until(page, fn, arg, timeoutMs, what) {
  try {
    await page.waitForFunction(fn, arg, { timeout: timeoutMs, polling: 100 });
    return true;
  } catch {
    check(false, `${what} (within ${timeoutMs / 1000} s)`);
    return false;
  }
}

const server = await serve(buildDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  timeout: 60000,
});
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  page.setDefaultTimeout(30000);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

  await page.goto(url, { waitUntil: 'load', timeout: 30000 });
  const ready = () => window.tenfold && window.Module && window.Module.calledRun && window.tenfold.firstFrameAt() > 0;
  if (await until(page, ready, null, 30000, 'the page draws its first frame')) {
    console.log(`page: first frame ${Math.round(await page.evaluate(() => window.tenfold.firstFrameAt()))} ms after opening`);
  }

  // The battlefield's middle, from the 720 x 1280 design screen letterboxed into the canvas.
  const box = await page.evaluate(() => {
    const c = document.getElementById('game');
    return { w: c.clientWidth, h: c.clientHeight };
  });
  const scale = Math.min(box.w / 720, box.h / 1280);
  const enemy = { x: (box.w - 720 * scale) / 2 + 440 * scale, y: (box.h - 1280 * scale) / 2 + 680 * scale };

  // The start-up screen leads into the battle; tap until the first enemy has died and paid.
  const start = await page.evaluate(() => window.tenfold.state());
  let state = start;
  const deadline = Date.now() + 90000;
  while (Date.now() < deadline && !(state.monstersKilled > start.monstersKilled && state.gold > start.gold)) {
    await page.touchscreen.tap(enemy.x, enemy.y);
    await page.waitForTimeout(120);
    state = await page.evaluate(() => window.tenfold.state());
  }
  check(state.monstersKilled > start.monstersKilled, `taps kill an enemy (killed ${state.monstersKilled})`);
  check(state.gold > start.gold, `its gold is paid (gold ${state.gold})`);

  fs.mkdirSync(outDir, { recursive: true });
  await page.screenshot({ path: path.join(outDir, 'phone.png') });
  const perf = await page.evaluate(() => (window.Module.tf && window.Module.tf.frameMs) || 0);
  if (perf) console.log(`page: a frame (steps and drawing) takes ${perf.toFixed(2)} ms on average`);

  // Leaving the page saves; the reload must find the same progress.
  const before = state;
  await page.reload({ waitUntil: 'load', timeout: 30000 });
  await until(page, ready, null, 30000, 'the reloaded page draws');
  const after = await page.evaluate(() => window.tenfold.state());
  const saved = (x) => Number(x.toPrecision(15));  // the save keeps 15 significant digits
  check(after.monstersKilled >= before.monstersKilled && saved(after.gold) >= saved(before.gold),
        `the reload keeps the progress (killed ${before.monstersKilled} -> ${after.monstersKilled}, gold ${before.gold} -> ${after.gold})`);

  // A save that is not one is refused, and nothing changes.
  const refused = await page.evaluate(() => window.tenfold.importSave('{"Stage": 1.5}'));
  check(refused !== '', `a broken import is refused (${refused})`);
  const kept = await page.evaluate(() => window.tenfold.state());
  check(kept.monstersKilled >= after.monstersKilled, 'the refused import changed nothing');

  // A save exported on the desktop plays on in the page.
  const desktopFile = path.join(outDir, 'desktop-save.json');
  if (fs.existsSync(desktopFile)) {
    const text = fs.readFileSync(desktopFile, 'utf8');
    const desktop = JSON.parse(text);
    const why = await page.evaluate((t) => window.tenfold.importSave(t), text);
    check(why === '', `the desktop's export is taken${why ? ': ' + why : ''}`);
    await page.reload({ waitUntil: 'load', timeout: 30000 });
    await until(page, ready, null, 30000, 'the page draws after the import');
    const imported = await page.evaluate(() => window.tenfold.state());
    check(imported.stage === desktop.Stage && imported.monstersKilled === desktop.MonsterKilled,
          `the page plays the desktop's game (stage ${imported.stage}, desktop ${desktop.Stage})`);
  } else {
    console.log('skip the desktop save import (no desktop build)');
  }
  check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `browser test: ${failures} failed` : 'browser test: all passed');
process.exit(failures ? 1 : 0);

// node web/test/page_test.mjs SITE_FOLDER [SCREENSHOT.png]
// The web page in headless Chromium on the loopback address, played with real taps (touch and
// mouse): from the splash through the consent screen to the title, a new game, a save from
// the menu; then the page is reloaded, the save loaded, and the same flags must come back.
// Prints the page's figures: time to the first frame, frame times, sizes.
import fs from 'node:fs';
import path from 'node:path';
import { Browser } from './cdp.mjs';
import { decodePng, colourSpread } from './png.mjs';
import { serve } from '../serve.mjs';

const [site, shotFile] = process.argv.slice(2);
const contentDir = new URL('../../content/', import.meta.url);
if (!site) {
  console.error('usage: node web/test/page_test.mjs SITE_FOLDER [SCREENSHOT.png]');
  process.exit(2);
}
// Not built: skipped (77), as CTest is told; ./build.sh test always builds it first.
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.error(`no page in ${site}: build it with ./build.sh web`);
  process.exit(77);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const consoleLines = [];
let page;

async function waitFor(what, check, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

async function evaluate(expression) {
  const r = await page.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
  return r.result.value;
}

// A line the headless runner would print, asked of the running page.
async function query(line) {
  const out = await evaluate(
    `typeof Module !== 'undefined' && Module.ccall ? Module.ccall('escape_query', 'string', ['string'], [${JSON.stringify(line)}]) : 'error: not loaded'`);
  return out.trim();
}

// Canvas units (origin at the centre, y up) to the page's pixels, through the letterbox a
// phone's screen would show.
async function toPage(x, y) {
  const [w, h] = await evaluate('[Module.canvas.clientWidth, Module.canvas.clientHeight]');
  const scale = Math.min(w / 1080, h / 1920);
  return { x: (w - 1080 * scale) / 2 + (x + 540) * scale, y: (h - 1920 * scale) / 2 + (960 - y) * scale };
}

async function tapAt(x, y, how) {
  const p = await toPage(x, y);
  if (how === 'touch') {
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: p.x, y: p.y });
    await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', x: p.x, y: p.y, button: 'left', clickCount: 1 });
    await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x: p.x, y: p.y, button: 'left', clickCount: 1 });
  }
}

const numbers = (line) => line.split(' ').slice(-2).map(Number);

// Taps the control bound to `handler` once it can be tapped (closing a full-screen ad in the
// way), until `done` holds; a tap that landed while the control was still sliding is repeated.
async function tapUntil(handler, how, done, timeoutMs = 30000) {
  await waitFor(`${handler} to take effect`, async () => {
    if (await done()) return true;
    const ad = await query('print adclose');
    if (ad.startsWith('adclose') && !ad.endsWith('none')) {
      const [x, y] = numbers(ad);
      await tapAt(x, y, 'mouse');
      return false;
    }
    const where = await query(`print where ${handler}`);
    if (!where.startsWith('where ')) return false;
    const [x, y] = numbers(where);
    await tapAt(x, y, how);
    const until = Date.now() + 1500;
    while (Date.now() < until) {
      if (await done()) return true;
      await sleep(100);
    }
    return false;
  }, timeoutMs);
}

const scene = async (name) => (await query('print scene')) === `scene ${name}`;
const at = (object, x, y) => async () => (await query(`print pos ${object}`)) === `pos ${object} ${x} ${y}`;

async function open(url, navigate) {
  const seen = consoleLines.length;
  const started = Date.now();
  await navigate();
  const line = await waitFor('the first frame', async () =>
    consoleLines.slice(seen).find((l) => l.startsWith('first frame presented')), 60000);
  return { wallMs: Date.now() - started, pageMs: Number(line.split(' ')[3]) };
}

// Germany: a country whose players are asked for consent. The list holds the countries in
// the order of the content's country file.
async function pickCountryAndAgree() {
  await waitFor('the consent screen', async () =>
    (await scene('gdpr')) && (await query('print where Selectbutton')).startsWith('where'));
  const countries = JSON.parse(fs.readFileSync(new URL('countries.json', contentDir))).countries;
  const germany = countries.findIndex((c) => c.code === 'DE');
  const [cx, cy, , h] = (await query('print rect Canvas/Picker/CountryList')).split(' ').slice(2).map(Number);
  const asked = async () => (await query('print where YesButton')).startsWith('where');
  await waitFor('the consent question', async () => {
    await tapAt(cx, cy, 'touch');
    await sleep(300);
    // Scrolled a row a wheel step until Germany is the list's first row, one row under the
    // drop-down, and tapped there.
    const p = await toPage(cx, cy - h);
    for (let i = 0; i < germany; i++)
      await page.send('Input.dispatchMouseEvent', { type: 'mouseWheel', x: p.x, y: p.y, deltaX: 0, deltaY: 100 });
    await sleep(300);
    await tapAt(cx, cy - h, 'touch');
    await sleep(300);
    const [x, y] = numbers(await query('print where Selectbutton'));
    await tapAt(x, y, 'mouse');
    await sleep(1000);
    return asked();
  }, 30000);
  await tapUntil('YesButton', 'touch', async () => (await query('print consent')) === 'consent 1 1');
}

async function frameFigures() {
  const fps = await evaluate(`new Promise((resolve) => {
      let n = 0; const t0 = performance.now();
      const step = () => { n++; if (performance.now() - t0 < 3000) requestAnimationFrame(step); else resolve(n * 1000 / (performance.now() - t0)); };
      requestAnimationFrame(step); })`);
  const workMs = await evaluate(`Module.ccall('escape_frame_work_ms', 'number', [], [])`);
  return { fps, workMs };
}

async function main() {
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await Browser.launch();
  const errors = [];
  try {
    page = await browser.newPage();
    page.on((m) => {
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description).join(' ');
        consoleLines.push(text);
        if (m.params.type === 'error') errors.push(text);
      } else if (m.method === 'Runtime.exceptionThrown') {
        errors.push(m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text);
      }
    });
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });

    const first = await open(url, () => page.send('Page.navigate', { url }));
    console.log(`first visit: first frame ${first.pageMs} ms after the page was opened`);
    const audioState = () => evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
    console.log(`sound before the first tap: ${await audioState()}`);
    await pickCountryAndAgree();
    // Browsers let a page play sound only after a tap; the first one starts it.
    if ((await audioState()) !== 'running') throw new Error(`no sound after the first taps: ${await audioState()}`);
    console.log('consent given');
    await waitFor('the title', () => scene('titel'), 20000);
    await tapUntil('NewScene', 'touch', () => scene('room1'), 40000);
    console.log('new game in the room');
    // A first visit opens the story at once and slides the how-to in, at the room's start:
    // until then both are parked where closing them would put them.
    await waitFor('the story of a new game', at('Storywindow', 0, 0));
    await tapUntil('CloseStory', 'touch', at('Storywindow', -7500, 0));
    await tapUntil('HowToCL', 'mouse', at('Howto', -3000, 0));
    await tapUntil('MenuOP', 'touch', at('MenuWindow', 0, 0));
    const figures = await frameFigures();
    // A browser storage that refuses the copy: the failure notice, never the saved one.
    await evaluate(`(() => {
        const real = FS.syncfs;
        FS.syncfs = (populate, done) => { FS.syncfs = real; setTimeout(() => done(new Error('refused by the test')), 200); };
      })()`);
    await tapUntil('Save', 'touch', async () => (await query('print shown SaveFailed')) === 'shown SaveFailed 1');
    if ((await query('print shown Seikou')) !== 'shown Seikou 0') throw new Error('a failed copy showed the saved notice');
    console.log('a copy the browser refused shows the failure notice');
    await tapUntil('Save', 'touch', async () => (await query('print shown Seikou')) === 'shown Seikou 1');
    if ((await query('print shown SaveFailed')) !== 'shown SaveFailed 0') throw new Error('the failure notice stayed after a save');
    const saved = await query('print flags');
    console.log('saved from the menu');

    const second = await open(url, () => page.send('Page.reload', { ignoreCache: true }));
    console.log(`reload: first frame ${second.pageMs} ms after the page was opened`);
    await waitFor('the title after the reload', () => scene('titel'), 20000);
    const consent = await query('print consent');
    if (consent !== 'consent 1 1') throw new Error(`the consent did not survive the reload: ${consent}`);
    // Escape is the phone's back key: on the title it asks whether to leave the game.
    await waitFor('the quit dialog after Escape', async () => {
      for (const type of ['rawKeyDown', 'keyUp'])
        await page.send('Input.dispatchKeyEvent', { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
      await sleep(300);
      return at('Canvas/End1', 0, 0)();
    }, 10000);
    await tapUntil('PushNo', 'touch', async () => !(await at('Canvas/End1', 0, 0)()));
    console.log('Escape opened the quit dialog; No closed it');
    // The title's load puts the saved flags back at the tap; the room then starts (and its
    // start flips the pump switch, flag 122, as every room start does).
    let loaded = '';
    await tapUntil('LoadScene', 'mouse', async () => (loaded = await query('print flags')) === saved, 40000)
      .catch(() => { throw new Error(`the loaded flags differ from the saved ones:\n${saved}\n${loaded}`); });
    await waitFor('the room after loading', () => scene('room1'), 20000);
    if (!(await at('Storywindow', -7500, 0)())) throw new Error('the story opened again after loading');
    console.log('after the reload the save loads with the same flags');

    await waitFor('the room to fade in', async () => (await query('print fade')) === 'fade off', 20000);
    await sleep(500);
    const shot = Buffer.from((await page.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
    if (shotFile) fs.writeFileSync(shotFile, shot);
    const spread = colourSpread(decodePng(shot));
    if (spread.colours < 16 || spread.commonest > 0.9)
      throw new Error(`the screenshot looks blank: ${spread.colours} colours, ${(spread.commonest * 100).toFixed(0)} % one colour`);
    console.log(`screenshot: ${spread.colours} colours`);

    const sizes = Object.fromEntries(fs.readdirSync(site).map((f) => [f, fs.statSync(path.join(site, f)).size]));
    const total = Object.values(sizes).reduce((a, b) => a + b, 0);
    const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
    console.log(`figures: first frame ${first.pageMs} ms (reload ${second.pageMs} ms); ` +
      `${figures.fps.toFixed(1)} frames/s, game work ${figures.workMs.toFixed(2)} ms a frame; ` +
      `wasm ${mib(sizes['index.wasm'])}, data ${mib(sizes['index.data'])}, whole page ${mib(total)}`);
    if (total > 15 * 1048576) throw new Error(`the page is ${mib(total)}, over 15 MiB`);
    if (errors.length) console.log(`the page's error lines:\n  ${errors.slice(0, 10).join('\n  ')}`);
    const fatal = errors.filter((e) => /^escape:|Uncaught|abort/i.test(e));
    if (fatal.length) throw new Error(`the page reported errors:\n${fatal.join('\n')}`);
  } catch (e) {
    console.error(`page test failed: ${e.message}`);
    if (shotFile) {
      try {
        const failed = await page.send('Page.captureScreenshot', { format: 'png' });
        fs.writeFileSync(shotFile, Buffer.from(failed.data, 'base64'));
        console.error(`the page as it was: ${shotFile}`);
      } catch {}
    }
    console.error('page console (last lines):\n' + consoleLines.slice(-30).join('\n'));
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

await main();

// The web page on an emulated phone in headless Chromium, driven with touches only, and the
// game followed through its read-only `print` queries. Shared by the page's test and its
// benchmark.
import fs from 'node:fs';
import { decodePng } from './png.mjs';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const numbers = (line) => line.split(' ').slice(-2).map(Number);

export async function waitFor(what, check, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

export class Phone {
  // A page of the browser shown as a phone's screen of width x height CSS pixels.
  constructor(page) {
    this.page = page;
    this.consoleLines = [];
    this.errors = [];
    page.on((m) => {
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description).join(' ');
        this.consoleLines.push(text);
        if (m.params.type === 'error') this.errors.push(text);
      } else if (m.method === 'Runtime.exceptionThrown') {
        this.errors.push(m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text);
      }
    });
  }

  async start(width, height) {
    await this.page.send('Runtime.enable');
    await this.page.send('Page.enable');
    await this.shape(width, height);
    await this.page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  }

  // A phone at 3 device pixels a CSS pixel, in portrait or landscape.
  async shape(width, height) {
    await this.page.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: 3, mobile: true,
        screenOrientation: width < height ? { type: 'portraitPrimary', angle: 0 } : { type: 'landscapePrimary', angle: 90 } });
  }

  async evaluate(expression) {
    const r = await this.page.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // A line the headless runner would print, asked of the running page.
  async query(line) {
    const out = await this.evaluate(
      `typeof Module !== 'undefined' && Module.calledRun ? Module.ccall('escape_query', 'string', ['string'], [${JSON.stringify(line)}]) : 'error: not loaded'`);
    return out.trim();
  }

  // Canvas units (origin at the centre, y up) to the page's pixels, through the letterbox a
  // phone's screen shows.
  async toPage(x, y) {
    const [w, h] = await this.evaluate('[Module.canvas.clientWidth, Module.canvas.clientHeight]');
    const scale = Math.min(w / 1080, h / 1920);
    return { x: (w - 1080 * scale) / 2 + (x + 540) * scale, y: (h - 1920 * scale) / 2 + (960 - y) * scale };
  }

  async touchPage(x, y) {
    await this.page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async touch(x, y) {
    const p = await this.toPage(x, y);
    await this.touchPage(p.x, p.y);
  }

  // A finger put down at a canvas point, moved by dy canvas units and lifted.
  async drag(x, y, dy) {
    const from = await this.toPage(x, y), to = await this.toPage(x, y + dy);
    await this.page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
    for (let i = 1; i <= 5; i++) {
      const at = { x: from.x, y: from.y + ((to.y - from.y) * i) / 5 };
      await this.page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at] });
    }
    await this.page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // Taps the control bound to `handler` once it can be tapped (closing a full-screen ad in
  // the way), until `done` holds; a tap that landed while the control was still sliding is
  // repeated.
  async tapUntil(handler, done, timeoutMs = 30000) {
    await waitFor(`${handler} to take effect`, async () => {
      if (await done()) return true;
      const ad = await this.query('print adclose');
      if (ad.startsWith('adclose') && !ad.endsWith('none')) {
        const [x, y] = numbers(ad);
        await this.touch(x, y);
        return false;
      }
      const where = await this.query(`print where ${handler}`);
      if (!where.startsWith('where ')) return false;
      const [x, y] = numbers(where);
      await this.touch(x, y);
      const until = Date.now() + 1500;
      while (Date.now() < until) {
        if (await done()) return true;
        await sleep(50);
      }
      return false;
    }, timeoutMs);
  }

  scene(name) {
    return async () => (await this.query('print scene')) === `scene ${name}`;
  }
  at(object, x, y) {
    return async () => (await this.query(`print pos ${object}`)) === `pos ${object} ${x} ${y}`;
  }

  // Opens or reloads the page; resolves when its first frame is on screen, with the time
  // the page took (by its own clock) and the wall time.
  async open(navigate, timeoutMs = 60000) {
    const seen = this.consoleLines.length;
    const started = Date.now();
    await navigate();
    const line = await waitFor('the first frame', async () =>
      this.consoleLines.slice(seen).find((l) => l.startsWith('first frame presented')), timeoutMs);
    return { wallMs: Date.now() - started, pageMs: Number(line.split(' ')[3]) };
  }

  // A country whose players are asked for consent (Austria, the twelfth of the content's
  // country list), picked with the finger: the list dragged up a row at a time until the
  // country is its first row, one row under the drop-down, and tapped there.
  async pickCountryAndAgree(contentDir) {
    await waitFor('the consent screen', async () =>
      (await this.scene('gdpr')()) && (await this.query('print where Selectbutton')).startsWith('where'), 60000);
    const countries = JSON.parse(fs.readFileSync(new URL('countries.json', contentDir))).countries;
    const wanted = countries.findIndex((c) => c.code === 'AT');
    const [cx, cy, , h] = (await this.query('print rect Canvas/Picker/CountryList')).split(' ').slice(2).map(Number);
    const asked = async () => (await this.query('print where YesButton')).startsWith('where');
    await waitFor('the consent question', async () => {
      await this.touch(cx, cy);
      await sleep(300);
      for (let left = wanted; left > 0; left -= 4) {
        await this.drag(cx, cy - h, Math.min(4, left) * h);
        await sleep(100);
      }
      await sleep(300);
      await this.touch(cx, cy - h);
      await sleep(300);
      const [x, y] = numbers(await this.query('print where Selectbutton'));
      await this.touch(x, y);
      await sleep(1000);
      return asked();
    }, 40000);
    await this.tapUntil('YesButton', async () => (await this.query('print consent')) === 'consent 1 1');
  }

  async screenshot() {
    return Buffer.from((await this.page.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
  }

  // Where a full-screen ad's close control is drawn, found in a screenshot: the light square
  // in the screen's top right quarter. In CSS pixels, or null.
  async drawnAdClose() {
    const shot = decodePng(await this.screenshot());
    const { width, height, channels, pixels } = shot;
    let minX = width, minY = height, maxX = -1, maxY = -1;
    for (let y = 0; y < height / 4; y++) {
      for (let x = Math.floor(width / 2); x < width; x++) {
        const o = (y * width + x) * channels;
        if (pixels[o] > 215 && pixels[o + 1] > 215 && pixels[o + 2] > 215) {
          minX = Math.min(minX, x); maxX = Math.max(maxX, x);
          minY = Math.min(minY, y); maxY = Math.max(maxY, y);
        }
      }
    }
    if (maxX < 0) return null;
    const dpr = await this.evaluate('devicePixelRatio');
    return { x: (minX + maxX) / 2 / dpr, y: (minY + maxY) / 2 / dpr };
  }

  async audioState() {
    return this.evaluate('typeof Module !== "undefined" && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
  }

  async frameFigures() {
    const fps = await this.evaluate(`new Promise((resolve) => {
        let n = 0; const t0 = performance.now();
        const step = () => { n++; if (performance.now() - t0 < 3000) requestAnimationFrame(step); else resolve(n * 1000 / (performance.now() - t0)); };
        requestAnimationFrame(step); })`);
    const workMs = await this.evaluate(`Module.ccall('escape_frame_work_ms', 'number', [], [])`);
    return { fps, workMs };
  }
}

// node bench/web/page_bench.mjs SITE[=SERVER.mjs] [SITE[=SERVER.mjs]...]
// The web page's figures on an emulated phone (390 x 844 at 3x, touches only) in headless
// Chromium, with DevTools' network and CPU throttling, for each built page given (an older
// build beside the newer one, to compare them in the same run). Every visit starts in a
// fresh browser profile (an empty cache), on a server of its own:
//   - bytes transferred before the first frame (the page's own resource timing), and the
//     first frame, on a slow 4G link (1.6 Mbps down, 150 ms round trip) with the CPU 4x
//     slower, and on 9 Mbps (20 ms) with the CPU as it is;
//   - a second visit, online (slow 4G, CPU 4x) and offline: its first frame and the bytes the
//     server sent for it (the page's files, and its service worker's update check apart);
//   - frames a second in the room with the CPU 4x slower.
// SERVER.mjs: another server module with the same serve() (an older web/serve.mjs, for an
// older page as it was served). A benchmark, not a test: it prints its figures and fails only when a visit cannot be made.
import fs from 'node:fs';
import path from 'node:path';
import { Browser } from '../../web/test/cdp.mjs';
import { Phone, sleep, waitFor } from '../../web/test/phone.mjs';
import { serve as ownServe } from '../../web/serve.mjs';

const sites = process.argv.slice(2);
if (!sites.length) {
  console.error('usage: node bench/web/page_bench.mjs SITE[=SERVER.mjs] [SITE[=SERVER.mjs]...]');
  process.exit(2);
}
const contentDir = new URL('../../content/', import.meta.url);
const slow4g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const fast = { offline: false, latency: 20, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8 };
const offline = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

// A server that counts the bytes of every response body it sends, by path.
let serve = ownServe;
async function countingServer(site) {
  const server = await serve(site, 0);
  const sent = [];
  server.on('request', (req, res) => {
    const write = res.write.bind(res), end = res.end.bind(res);
    const note = (chunk) => { if (chunk && chunk.length) sent.push({ path: req.url, bytes: chunk.length }); };
    res.write = (chunk, ...rest) => { note(chunk); return write(chunk, ...rest); };
    res.end = (chunk, ...rest) => { if (typeof chunk !== 'function') note(chunk); return end(chunk, ...rest); };
  });
  return { server, sent, url: `http://127.0.0.1:${server.address().port}/` };
}

async function withPhone(fn) {
  const browser = await Browser.launch({ width: 390, height: 844 });
  try {
    const phone = new Phone(await browser.newPage());
    await phone.start(390, 844);
    await phone.page.send('Network.enable');
    return await fn(phone);
  } finally {
    await browser.close();
  }
}

async function throttle(phone, network, cpu) {
  await phone.page.send('Network.emulateNetworkConditions', network);
  await phone.page.send('Emulation.setCPUThrottlingRate', { rate: cpu });
}

// What the page fetched over the network up to its first frame: the document and every
// resource done by then, as its resource timing counts them (cached or served by the
// service worker: 0).
async function bytesBeforeFirstFrame(phone, firstFrameMs) {
  return phone.evaluate(`(() => {
      const nav = performance.getEntriesByType('navigation')[0];
      return [nav, ...performance.getEntriesByType('resource')]
        .filter((e) => e.responseEnd <= ${firstFrameMs})
        .reduce((n, e) => n + (e.transferSize || 0), 0);
    })()`);
}

async function coldVisit(site, network, cpu) {
  const { server, url } = await countingServer(site);
  try {
    return await withPhone(async (phone) => {
      await throttle(phone, network, cpu);
      const first = await phone.open(() => phone.page.send('Page.navigate', { url }), 180000);
      return { firstFrameMs: first.pageMs, bytes: await bytesBeforeFirstFrame(phone, first.pageMs) };
    });
  } finally {
    server.close();
  }
}

// A first visit played to the room (so every pack is in and the service worker, where there
// is one, has the page), then the visits measured in the same profile.
async function laterVisits(site) {
  const { server, sent, url } = await countingServer(site);
  try {
    return await withPhone(async (phone) => {
      await phone.open(() => phone.page.send('Page.navigate', { url }), 120000);
      await phone.pickCountryAndAgree(contentDir);
      await waitFor('the title', phone.scene('titel'), 60000);
      await phone.tapUntil('NewScene', phone.scene('room1'), 60000);
      await waitFor('the story of a new game', phone.at('Storywindow', 0, 0), 30000);
      await phone.tapUntil('CloseStory', phone.at('Storywindow', -7500, 0));
      await phone.tapUntil('HowToCL', phone.at('Howto', -3000, 0));
      await throttle(phone, { ...offline, offline: false }, 4);
      await sleep(1000);
      const room = await phone.frameFigures();
      await throttle(phone, { ...offline, offline: false }, 1);
      // Whatever the first visit still had under way (a service worker filling its cache).
      await sleep(5000);
      const visit = async (network, timeoutMs, cpu = 4) => {
        await throttle(phone, network, cpu);
        const from = sent.length;
        const r = await phone.open(() => phone.page.send('Page.navigate', { url }), timeoutMs);
        await sleep(3000);
        const fetched = sent.slice(from);
        const game = fetched.filter((s) => !s.path.endsWith('sw.js')).reduce((n, s) => n + s.bytes, 0);
        const worker = fetched.filter((s) => s.path.endsWith('sw.js')).reduce((n, s) => n + s.bytes, 0);
        return { firstFrameMs: r.pageMs, gameBytes: game, workerBytes: worker };
      };
      const online = await visit(slow4g, 180000);
      const onlineQuickCpu = await visit(slow4g, 180000, 1);
      let away, awayQuickCpu;
      try {
        away = await visit(offline, 30000);
        awayQuickCpu = await visit(offline, 30000, 1);
      } catch (e) {
        away = awayQuickCpu = { error: e.message };
      }
      return { room, online, onlineQuickCpu, offline: away, offlineQuickCpu: awayQuickCpu };
    });
  } finally {
    server.close();
  }
}

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const s = (ms) => (ms / 1000).toFixed(2) + ' s';

for (const arg of sites) {
  const [site, server] = arg.split('=');
  serve = server ? (await import(path.resolve(server))).serve : ownServe;
  const name = path.resolve(site) + (server ? ` (served by ${server})` : '');
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no page in ${site}`);
  const slow = await coldVisit(site, slow4g, 4);
  const quick = await coldVisit(site, fast, 1);
  const later = await laterVisits(site);
  console.log(`${name}:`);
  console.log(`  bytes before the first frame: ${mb(slow.bytes)}`);
  console.log(`  first frame, slow 4G (1.6 Mbps, 150 ms), CPU 4x: ${s(slow.firstFrameMs)}`);
  console.log(`  first frame, 9 Mbps (20 ms): ${s(quick.firstFrameMs)}`);
  console.log(`  second visit online (slow 4G, CPU 4x): first frame ${s(later.online.firstFrameMs)}, ` +
    `${later.online.gameBytes} bytes of the page sent (${later.online.workerBytes} of the service worker's check)`);
  console.log(`  second visit online (slow 4G, CPU as it is): first frame ${s(later.onlineQuickCpu.firstFrameMs)}, ` +
    `${later.onlineQuickCpu.gameBytes} bytes of the page sent`);
  for (const [what, v] of [['CPU 4x', later.offline], ['CPU as it is', later.offlineQuickCpu]])
    console.log(v.error ? `  second visit offline (${what}): ${v.error}` :
      `  second visit offline (${what}): first frame ${s(v.firstFrameMs)}, ${v.gameBytes} bytes sent`);
  console.log(`  room, CPU 4x: ${later.room.fps.toFixed(1)} frames/s, game work ${later.room.workMs.toFixed(2)} ms a frame`);
}

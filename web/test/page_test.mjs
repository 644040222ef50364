// node web/test/page_test.mjs SITE_FOLDER [SCREENSHOT.png]
// The web page in headless Chromium on the loopback address, played as a phone: 390 x 844 CSS
// pixels at 3 device pixels each, touch events only. From the splash through the consent
// screen to an ad-free title with nothing over it once it has faded in, whose first tap
// starts a new game, with the sound running; a save from the menu; then progress made after
// the save survives a reload without saving (the resume record), the save loads after a
// reload, the page starts offline once visited, its manifest is accepted, and with the
// simulated ads a full-screen ad closes where its close control is drawn, in landscape and
// in portrait.
// Prints the page's figures: time to the first frame, frame times, sizes.
import fs from 'node:fs';
import path from 'node:path';
import { Browser } from './cdp.mjs';
import { colourSpread, decodePng } from './png.mjs';
import { Phone, sleep, waitFor } from './phone.mjs';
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

let phone;
const fail = (why) => { throw new Error(why); };

// Until the fade has ended the title is still arriving; from then on nothing covers it, and
// the first tap on New game starts the way into the room (the time it took is a figure).
async function adFreeTitleTakesATap() {
  await waitFor('the title', phone.scene('titel'), 60000);
  await waitFor('the title to fade in', async () => (await phone.query('print fade')) === 'fade off');
  const faded = Date.now();
  if (!(await phone.query('print banners')).startsWith('error'))
    fail('the player\'s page has simulated ads');
  if ((await phone.query('print shown Canvas/NowLoding1')) === 'shown Canvas/NowLoding1 1')
    fail('the loading cover is still over the title after its fade-in');
  const [x, y] = (await phone.query('print where NewScene')).split(' ').slice(-2).map(Number);
  await phone.touch(x, y);
  await waitFor('the first tap on New game to take effect', async () =>
    (await phone.query('print fade')) !== 'fade off' || (await phone.scene('room1')()), 5000);
  console.log(`the ad-free title took its first tap, ${Date.now() - faded} ms after its fade-in`);
  await waitFor('the room', phone.scene('room1'), 60000);
}

// The copy of the save folder to the browser's storage that the next commit starts.
function nextCopyDone() {
  return phone.evaluate(`window.nextCopy = new Promise((resolve) => {
      const real = FS.syncfs;
      FS.syncfs = (populate, done) => { FS.syncfs = real; real(populate, (e) => { done(e); resolve(!e); }); };
    }), true`);
}

// Progress made after the save, left in memory: the page is hidden as a phone hides it (the
// player goes to another tab) and the run's flags must come back after a reload.
async function progressSurvivesAReload(browser) {
  await phone.tapUntil('MenuCL', async () => !(await phone.at('MenuWindow', 0, 0)()));
  await phone.tapUntil('STAGE02', async () => (await phone.query('print where Idou9qz')).startsWith('where'));
  await phone.tapUntil('Idou9qz', async () => (await phone.query('print where Item2get1qz')).startsWith('where'));
  await phone.tapUntil('Item2get1qz', async () => (await phone.query('print flag 2')) === 'flag 2 1');
  const before = await phone.query('print flags');
  await nextCopyDone();
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  await browser.send('Target.activateTarget', { targetId });
  const copied = await phone.evaluate('window.nextCopy');
  await browser.send('Target.closeTarget', { targetId });
  if (!copied) fail('the resume record was not copied to the browser\'s storage');
  await phone.open(() => phone.page.send('Page.reload', {}));
  await waitFor('the title after the reload', phone.scene('titel'), 60000);
  const after = await phone.query('print flags');
  if (after !== before) fail(`the flags did not come back after the reload:\n${before}\n${after}`);
  await phone.tapUntil('StartScene', phone.scene('room1'), 40000);
  if ((await phone.query('print flag 2')) !== 'flag 2 1') fail('Continue lost the item taken before the reload');
  console.log('progress left unsaved came back after a reload and Continue went on with it');
}

async function roomScreenshotIsNotBlank() {
  await waitFor('the room to fade in', async () => (await phone.query('print fade')) === 'fade off', 20000);
  await sleep(500);
  const shot = await phone.screenshot();
  if (shotFile) fs.writeFileSync(shotFile, shot);
  const spread = colourSpread(decodePng(shot));
  if (spread.colours < 16 || spread.commonest > 0.9)
    fail(`the screenshot looks blank: ${spread.colours} colours, ${(spread.commonest * 100).toFixed(0)} % one colour`);
  console.log(`screenshot: ${spread.colours} colours`);
}

async function saveLoadsAfterAReload(saved) {
  const second = await phone.open(() => phone.page.send('Page.reload', {}));
  console.log(`reload: first frame ${second.pageMs} ms after the page was opened`);
  await waitFor('the title after the reload', phone.scene('titel'), 20000);
  const consent = await phone.query('print consent');
  if (consent !== 'consent 1 1') fail(`the consent did not survive the reload: ${consent}`);
  // Escape is the phone's back key: on the title it asks whether to leave the game.
  await waitFor('the quit dialog after Escape', async () => {
    for (const type of ['rawKeyDown', 'keyUp'])
      await phone.page.send('Input.dispatchKeyEvent', { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    await sleep(300);
    return phone.at('Canvas/End1', 0, 0)();
  }, 10000);
  await phone.tapUntil('PushNo', async () => !(await phone.at('Canvas/End1', 0, 0)()));
  console.log('Escape opened the quit dialog; No closed it');
  // The title's load puts the saved flags back at the tap; the room then starts (and its
  // start flips the pump switch, flag 122, as every room start does).
  let loaded = '';
  await phone.tapUntil('LoadScene', async () => (loaded = await phone.query('print flags')) === saved, 40000)
    .catch(() => fail(`the loaded flags differ from the saved ones:\n${saved}\n${loaded}`));
  await waitFor('the room after loading', phone.scene('room1'), 20000);
  if (!(await phone.at('Storywindow', -7500, 0)())) fail('the story opened again after loading');
  console.log('after the reload the save loads with the same flags');
  return second;
}

async function startsOffline() {
  await waitFor('the service worker to take the page', () =>
    phone.evaluate('!!(navigator.serviceWorker && navigator.serviceWorker.controller)'), 60000);
  await phone.page.send('Network.enable');
  await phone.page.send('Network.emulateNetworkConditions',
    { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  try {
    const offline = await phone.open(() => phone.page.send('Page.reload', {}));
    await waitFor('the title offline', phone.scene('titel'), 30000);
    console.log(`offline reload: first frame ${offline.pageMs} ms after the page was opened`);
  } finally {
    await phone.page.send('Network.emulateNetworkConditions',
      { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
}

async function manifestIsAccepted() {
  const manifest = await phone.page.send('Page.getAppManifest');
  if (manifest.errors.length) fail(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);
  const installable = await phone.page.send('Page.getInstallabilityErrors');
  const errors = installable.installabilityErrors.map((e) => e.errorId);
  if (errors.length) fail(`the browser would not offer to install the page: ${errors.join(', ')}`);
  console.log('the manifest is accepted and the page can be installed');
}

// With the simulated ads, the opening interstitial comes 8 s into the title; the finger goes
// where its close control is drawn on this screen, and the ad must close.
async function adClosesWhereDrawn(url, width, height) {
  await phone.shape(width, height);
  await phone.open(() => phone.page.send('Page.navigate', { url: url + '?simulated-ads' }));
  await waitFor('the title', phone.scene('titel'), 30000);
  await waitFor('the opening interstitial', async () =>
    (await phone.query('print fullscreen')) === 'fullscreen interstitial-open', 20000);
  await sleep(300);
  const close = await phone.drawnAdClose();
  if (!close) fail(`no close control drawn at ${width}x${height}`);
  await phone.touchPage(close.x, close.y);
  await waitFor(`the ad to close at ${width}x${height}`, async () =>
    (await phone.query('print fullscreen')) === 'fullscreen none', 3000);
  console.log(`at ${width}x${height} the ad closed at its drawn close control (${close.x.toFixed(0)}, ${close.y.toFixed(0)})`);
}

async function main() {
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await Browser.launch({ width: 390, height: 844 });
  try {
    phone = new Phone(await browser.newPage());
    await phone.start(390, 844);

    const first = await phone.open(() => phone.page.send('Page.navigate', { url }));
    console.log(`first visit: first frame ${first.pageMs} ms after the page was opened`);
    console.log(`sound before the first tap: ${await phone.audioState()}`);
    await phone.pickCountryAndAgree(contentDir);
    // Browsers let a page play sound only after a tap; the first touches start it.
    if ((await phone.audioState()) !== 'running') fail(`no sound after touches: ${await phone.audioState()}`);
    console.log('consent given; the sound runs after touches alone');
    await adFreeTitleTakesATap();
    console.log('new game in the room');
    // A first visit opens the story at once and slides the how-to in, at the room's start:
    // until then both are parked where closing them would put them.
    await waitFor('the story of a new game', phone.at('Storywindow', 0, 0));
    await phone.tapUntil('CloseStory', phone.at('Storywindow', -7500, 0));
    await phone.tapUntil('HowToCL', phone.at('Howto', -3000, 0));
    await phone.tapUntil('MenuOP', phone.at('MenuWindow', 0, 0));
    const figures = await phone.frameFigures();
    // A browser storage that refuses the copy: the failure notice, never the saved one.
    await phone.evaluate(`(() => {
        const real = FS.syncfs;
        FS.syncfs = (populate, done) => { FS.syncfs = real; setTimeout(() => done(new Error('refused by the test')), 200); };
      })()`);
    await phone.tapUntil('Save', async () => (await phone.query('print shown SaveFailed')) === 'shown SaveFailed 1');
    if ((await phone.query('print shown Seikou')) !== 'shown Seikou 0') fail('a failed copy showed the saved notice');
    console.log('a copy the browser refused shows the failure notice');
    await phone.tapUntil('Save', async () => (await phone.query('print shown Seikou')) === 'shown Seikou 1');
    if ((await phone.query('print shown SaveFailed')) !== 'shown SaveFailed 0') fail('the failure notice stayed after a save');
    const saved = await phone.query('print flags');
    console.log('saved from the menu');

    await progressSurvivesAReload(browser);
    await roomScreenshotIsNotBlank();
    const second = await saveLoadsAfterAReload(saved);
    await startsOffline();
    await manifestIsAccepted();
    await adClosesWhereDrawn(url, 844, 390);
    await adClosesWhereDrawn(url, 390, 844);

    const files = fs.readdirSync(site).filter((f) => !/\.(br|gz)$/.test(f));
    const total = files.reduce((n, f) => n + fs.statSync(path.join(site, f)).size, 0);
    const wasm = files.find((f) => f.endsWith('.wasm'));
    const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
    console.log(`figures: first frame ${first.pageMs} ms (reload ${second.pageMs} ms); ` +
      `${figures.fps.toFixed(1)} frames/s, game work ${figures.workMs.toFixed(2)} ms a frame; ` +
      `wasm ${mib(fs.statSync(path.join(site, wasm)).size)}, whole page ${mib(total)}`);
    if (total > 15 * 1048576) fail(`the page is ${mib(total)}, over 15 MiB`);
    if (phone.errors.length) console.log(`the page's error lines:\n  ${phone.errors.slice(0, 10).join('\n  ')}`);
    const fatal = phone.errors.filter((e) => /^escape:|Uncaught|abort/i.test(e));
    if (fatal.length) fail(`the page reported errors:\n${fatal.join('\n')}`);
  } catch (e) {
    console.error(`page test failed: ${e.message}`);
    if (shotFile && phone) {
      try {
        fs.writeFileSync(shotFile, await phone.screenshot());
        console.error(`the page as it was: ${shotFile}`);
      } catch {}
    }
    if (phone) console.error('page console (last lines):\n' + phone.consoleLines.slice(-30).join('\n'));
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

await main();

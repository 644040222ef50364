// node web/make_site.mjs STAGE CONTENT SITE [FILE@PATH ...]
// Makes the web page in SITE from what emcc wrote in STAGE (escape.js, escape.wasm) and the
// content folder: the content split into the first download and the packs of web/packs.json,
// every file whose bytes change with the build named with the build's id (so it can be
// cached for good), index.html from web/shell.html, the service worker, the web app
// manifest with its icons, a favicon, and a .br and a .gz copy beside each file for hosts
// that send them. FILE@PATH adds a file outside the content at PATH of the page's file
// system (a fallback font).
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
const [stage, contentDir, site, ...extras] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/make_site.mjs STAGE CONTENT SITE [FILE@PATH ...]');
  process.exit(2);
}
const kContentRoot = '/content';

function listFiles(dir, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(dir, prefix), { withFileTypes: true })) {
    const rel = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...listFiles(dir, rel));
    else if (entry.isFile()) out.push(rel);
  }
  return out.sort();
}

function stringsIn(value, into) {
  if (typeof value === 'string') into.add(value);
  else if (Array.isArray(value)) value.forEach((v) => stringsIn(v, into));
  else if (value && typeof value === 'object') Object.values(value).forEach((v) => stringsIn(v, into));
  return into;
}

// Which scenes name each picture or sound: a scene's string "room/a.png" names
// pictures/room/a.png (and its half-size copy) and sounds/room/a.png.
function scenesNaming(files) {
  const byFile = new Map(files.map((f) => [f, new Set()]));
  for (const file of files.filter((f) => /^scenes\/[^/]+\.json$/.test(f))) {
    const scene = path.basename(file, '.json');
    const strings = stringsIn(JSON.parse(fs.readFileSync(path.join(contentDir, file), 'utf8')), new Set());
    for (const s of strings) {
      const named = [`pictures/${s}`, `sounds/${s}`, `pictures/${s.replace(/\.png$/, '.half.png')}`];
      for (const f of named) byFile.get(f)?.add(scene);
    }
  }
  return byFile;
}

// The first download and the packs: each file goes to the first pack that claims it.
function split(files) {
  const { packs } = JSON.parse(fs.readFileSync(path.join(here, 'packs.json'), 'utf8'));
  const naming = scenesNaming(files);
  const taken = new Map();
  for (const pack of packs) {
    const claims = (f) =>
      (pack.folders || []).some((dir) => f.startsWith(dir + '/')) ||
      (pack.onlyTheirs && naming.get(f).size > 0 && [...naming.get(f)].every((s) => pack.scenes.includes(s)));
    for (const f of files) if (!taken.has(f) && claims(f)) taken.set(f, pack.name);
  }
  const first = files.filter((f) => !taken.has(f));
  return {
    first,
    packs: packs.map((p) => ({ name: p.name, scenes: p.scenes, files: files.filter((f) => taken.get(f) === p.name) })),
  };
}

// A pack: a little-endian 32-bit length, a JSON list of [path, size], then the files' bytes.
function packOf(entries) {
  const index = Buffer.from(JSON.stringify(entries.map((e) => [e.path, e.bytes.length])));
  const head = Buffer.alloc(4);
  head.writeUInt32LE(index.length);
  return Buffer.concat([head, index, ...entries.map((e) => e.bytes)]);
}

const contentEntries = (list) =>
  list.map((f) => ({ path: `${kContentRoot}/${f}`, bytes: fs.readFileSync(path.join(contentDir, f)) }));

// A favicon: an ICO file holding one PNG picture.
function icoOf(png) {
  const head = Buffer.alloc(22);
  head.writeUInt16LE(0, 0);
  head.writeUInt16LE(1, 2);  // an icon
  head.writeUInt16LE(1, 4);  // one picture
  head.writeUInt8(png.readUInt32BE(16) & 0xff, 6);  // width, height (32)
  head.writeUInt8(png.readUInt32BE(20) & 0xff, 7);
  head.writeUInt16LE(1, 10);  // colour planes
  head.writeUInt16LE(32, 12);  // bits a pixel
  head.writeUInt32LE(png.length, 14);
  head.writeUInt32LE(22, 18);
  return Buffer.concat([head, png]);
}

function fill(template, values) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, key) => {
    if (!(key in values)) throw new Error(`no value for {{${key}}}`);
    return values[key];
  });
}

function main() {
  const files = listFiles(contentDir);
  const { first, packs } = split(files);
  const extraEntries = extras.map((spec) => {
    const [from, to] = spec.split('@');
    return { path: to, bytes: fs.readFileSync(from) };
  });
  const code = { js: fs.readFileSync(path.join(stage, 'escape.js')), wasm: fs.readFileSync(path.join(stage, 'escape.wasm')) };
  const core = packOf([...contentEntries(first), ...extraEntries]);
  const later = packs.map((p) => ({ ...p, bytes: packOf(contentEntries(p.files)) }));
  const templates = ['shell.html', 'sw.js'].map((t) => fs.readFileSync(path.join(here, t), 'utf8'));

  const hash = crypto.createHash('sha256');
  for (const b of [code.js, code.wasm, core, ...later.map((p) => p.bytes), ...templates]) hash.update(b);
  const build = hash.digest('hex').slice(0, 12);
  const named = (stem, ext) => `${stem}.${build}.${ext}`;

  const out = new Map();  // file name in the site -> bytes
  out.set(named('escape', 'js'), code.js);
  out.set(named('escape', 'wasm'), code.wasm);
  out.set(named('core', 'pack'), core);
  for (const p of later) out.set(named(p.name, 'pack'), p.bytes);
  const icons = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
  for (const icon of icons) out.set(icon, fs.readFileSync(path.join(here, 'icons', icon)));
  out.set('favicon.ico', icoOf(fs.readFileSync(path.join(here, 'icons', 'icon-32.png'))));
  out.set('manifest.webmanifest', Buffer.from(JSON.stringify(manifest(), null, 2) + '\n'));

  const config = {
    build,
    js: { file: named('escape', 'js'), size: code.js.length },
    wasm: { file: named('escape', 'wasm'), size: code.wasm.length },
    core: { file: named('core', 'pack'), size: core.length },
    packs: later.map((p) => ({ name: p.name, file: named(p.name, 'pack'), size: p.bytes.length, scenes: p.scenes })),
  };
  out.set('index.html', Buffer.from(fill(templates[0], { SITE: JSON.stringify(config) })));
  const cached = ['./', 'index.html', ...[...out.keys()].filter((f) => f !== 'index.html')];
  out.set('sw.js', Buffer.from(fill(templates[1], { CACHE: JSON.stringify(`escape-${build}`), FILES: JSON.stringify(cached) })));

  fs.mkdirSync(site, { recursive: true });
  const keep = new Set();
  for (const [name, bytes] of out) {
    keep.add(name);
    const file = path.join(site, name);
    const same = fs.existsSync(file) && fs.readFileSync(file).equals(bytes);
    if (!same) fs.writeFileSync(file, bytes);
    for (const [ext, squeeze] of compressors(name)) {
      keep.add(name + ext);
      if (!same || !fs.existsSync(file + ext)) fs.writeFileSync(file + ext, squeeze(bytes));
    }
  }
  // index.html is what the build tracks: it is made anew even when nothing changed.
  const now = new Date();
  fs.utimesSync(path.join(site, 'index.html'), now, now);
  // What an earlier build left: its files would be served and cached for nothing.
  for (const name of fs.readdirSync(site)) if (!keep.has(name)) fs.rmSync(path.join(site, name), { recursive: true });
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log(`web page ${build}: first download ${mb(code.js.length + code.wasm.length + core.length)} ` +
    `(${first.length} content files), ${later.map((p) => `${p.name} ${mb(p.bytes.length)} (${p.files.length})`).join(', ')}`);
}

function manifest() {
  return {
    name: 'Escape',
    short_name: 'Escape',
    description: 'A point-and-click room escape.',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    theme_color: '#1D2340',
    background_color: '#1D2340',
    icons: [
      { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
      { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
      { src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
    ],
  };
}

// Brotli at its best for the code (it is most of the first download), a quicker level for
// the packs, whose pictures and music are compressed already.
function compressors(name) {
  const quality = /\.(js|wasm|html|webmanifest)$/.test(name) ? 11 : 9;
  return [
    ['.br', (b) => zlib.brotliCompressSync(b, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: quality, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: b.length } })],
    ['.gz', (b) => zlib.gzipSync(b, { level: 9 })],
  ];
}

main();

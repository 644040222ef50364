// The page's service worker: on the first visit it keeps every file of this build in a cache
// named after the build, and from then on answers the page from there, so a later visit
// starts at once and offline. A new build comes with a new cache name: the browser installs
// it beside the old one, and once it takes over the old cache is deleted.
const CACHE = {{CACHE}};
const FILES = {{FILES}};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('escape-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page opened by any address of its folder (with a query such as ?simulated-ads) is the
// cached index.html; everything else is looked up as it is, and fetched when not cached.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
      .then((hit) => hit || fetch(request)));
});

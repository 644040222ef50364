#include "ports/web/browser_storage.h"

#include <emscripten.h>

#include <utility>

namespace web {

namespace {
std::function<void(bool)> restored;
engine::StoreSync::Done copied;

// clang-format off
// FS.syncfs(true) reads the browser's storage into the folder, FS.syncfs(false) writes the
// folder out; either calls back once, later, with an error or none.
EM_JS(void, startRestore, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
        if (err) console.error("save folder: cannot read the browser's storage: " + err);
        _escape_save_folder_restored(err ? 0 : 1);
    });
});

EM_JS(void, startCopy, (), {
    FS.syncfs(false, function(err) {
        if (err) console.error("save folder: cannot write the browser's storage: " + err);
        _escape_save_folder_copied(err ? 0 : 1);
    });
});
// clang-format on
}  // namespace

void restoreSaveFolder(std::function<void(bool ok)> ready) {
    restored = std::move(ready);
    startRestore(kSaveFolder);
}

// StoreSync never starts a copy while one runs, so one pending callback is enough.
void copySaveFolder(engine::StoreSync::Done done) {
    copied = std::move(done);
    startCopy();
}

}  // namespace web

extern "C" {
EMSCRIPTEN_KEEPALIVE void escape_save_folder_restored(int ok) {
    if (auto ready = std::exchange(web::restored, nullptr)) ready(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void escape_save_folder_copied(int ok) {
    if (auto done = std::exchange(web::copied, nullptr)) done(ok != 0);
}
}

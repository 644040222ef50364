/*
 * Keeps a second copy of the game flags under keys of its own, with a mark that tells whether one
 * was ever kept.
 */
#include "game/state/resume_record.h"

#include "game/state/flag_manager.h"
#include "platform/numbered.h"
#include "platform/store.h"

namespace {
constexpr int kKeyDigits = 3;
}

std::string resumeKey(int index) {
    return platform::numberedName("resume", index, kKeyDigits);
}

void keepResumeRecord() {
    FlagManager* m = FlagManager::Instance();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(m->flags.size()); i++)
        platform::store().setInt(resumeKey(i), m->flags[i] ? 1 : 0);
    // The mark is set after the flags, so it never precedes the record it vouches for.
    platform::store().setInt(kResumeKeptKey, 1);
}

bool restoreResumeRecord() {
    FlagManager* m = FlagManager::Instance();
    // On false the flags in memory are untouched. A restore leaves the mark set, so the same
    // record can be restored again.
    if (!m || platform::store().getInt(kResumeKeptKey) == 0) return false;
    for (int i = 0; i < static_cast<int>(m->flags.size()); i++)
        m->flags[i] = platform::store().getInt(resumeKey(i)) != 0;
    return true;
}

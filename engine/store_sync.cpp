#include "engine/store_sync.h"

namespace engine {

StoreSync::StoreSync(Copy copy, Logger log) : copy_(std::move(copy)), log_(std::move(log)) {}

void StoreSync::committed() {
    if (copying_)
        again_ = true;
    else
        begin();
}

// Marked as copying before the copy starts: a copy that finishes at once calls back inside.
void StoreSync::begin() {
    copying_ = true;
    again_ = false;
    copy_([this](bool ok) { finished(ok); });
}

void StoreSync::finished(bool ok) {
    copying_ = false;
    if (!ok && !failed_) log_("save store: the saved game could not be copied to storage");
    if (ok && failed_) log_("save store: copied to storage again");
    failed_ = !ok;
    if (again_) begin();
}

platform::SaveState StoreSync::state() const {
    if (copying_ || again_) return platform::SaveState::Saving;
    return failed_ ? platform::SaveState::Failed : platform::SaveState::Saved;
}

}  // namespace engine

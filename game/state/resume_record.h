#pragma once

#include <string>

// The run's flags, kept apart from the save for when the system ends the app (or the browser
// discards the page) while it is away, so that the next start goes on where the player was:
// the title's Continue plays on with them. It is the memory the system took away, not a
// save: its keys never meet the save's, and the title's Load still reads only what the
// player saved.

// "resume{0:D3}": the index zero-padded to at least three digits; "resumeKept" says a record
// is there.
std::string resumeKey(int index);
inline constexpr const char* kResumeKeptKey = "resumeKept";

// Writes every game flag under resumeKey(i), then marks the record kept.
void keepResumeRecord();
// Puts a kept record's flags into the flag store; false (nothing changed) without one.
bool restoreResumeRecord();

#pragma once

#include <string>

namespace platform {

enum class Language { Japanese, Korean, Other };
enum class RunningPlatform { Android, Other };

bool networkReachable();
Language deviceLanguage();
RunningPlatform runningPlatform();
// True in the frame in which the Android back key was pressed.
bool backKeyPressed();
// Opens a link in the browser or the store app (never through a shell).
void openUrl(const std::string& url);
// Ends the app after the current frame.
void quitApp();

}  // namespace platform

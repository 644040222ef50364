#pragma once

#include "platform/ads.h"

// Whether ads are to be asked for in their non-personalised form: consent flag 1, read anew
// at every request so that a change affects the next request only.
bool nonPersonalisedAds();

// An empty request, or the non-personalised one with the single extra "npa" = "1".
platform::AdRequest buildAdRequest(bool nonPersonalised);

// Flag 150: a video ad has just been started, so the coming return from the background
// shows no interstitial.
bool videoAdMark();
void setVideoAdMark(bool value);

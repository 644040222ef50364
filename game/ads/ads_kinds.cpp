// Registers the component kinds of this folder.
#include "game/ads/ads_banner.h"
#include "game/ads/ads_bg.h"
#include "game/ads/ads_op.h"
#include "game/ads/ads_video.h"
#include "platform/kinds.h"

namespace {
using platform::Kind;
using platform::registerKind;

// The two banner classes differ only in position and in the prefix of their handlers.
template <class Banner>
void registerBannerKind(const std::string& kind, const std::string& prefix) {
    // The handlers ignore the component they are called on and act on the class's current banner.
    // Hide also destroys that banner, so a later Show does nothing until a component of the class
    // starts again and makes a new one.
    registerKind(Kind<Banner>(kind)
                     .template field<std::string>("Android_Banner", &Banner::Android_Banner)
                     .handler(prefix + "Show", [](Banner&) { Banner::showCurrent(); })
                     .handler(prefix + "Hide", [](Banner&) { Banner::hideThenDestroyCurrent(); })
                     .handler(prefix + "Destroy", [](Banner&) { Banner::destroyCurrent(); })
                     .check([](const Banner& b) -> std::string {
                         // An empty result means the component passed the check.
                         return b.Android_Banner.empty() ? "Android_Banner: must not be empty" : "";
                     }));
}
}  // namespace

void registerAdsKinds() {
    // The prefix "Header" gives the handlers HeaderShow, HeaderHide and HeaderDestroy.
    registerBannerKind<AdsHeader>("AdsHeader", "Header");
    registerBannerKind<AdsFooter>("AdsFooter", "Footer");
    // AdsOP::awake passes the text "opads" to invoke, so the handler name here and the text there
    // must change together.
    registerKind(Kind<AdsOP>("AdsOP")
                     .field("nowload", &AdsOP::nowload)
                     .handler("RequestInterstitial", &AdsOP::RequestInterstitial)
                     .handler("GdRequestInterstitial", &AdsOP::GdRequestInterstitial)
                     .handler("opads", &AdsOP::opads));
    // The same holds for "insute", which AdsBG::comeBack invokes after its delay, once the cover
    // is up.
    registerKind(Kind<AdsBG>("AdsBG")
                     .field("Load1", &AdsBG::Load1)
                     .handler("RequestInterstitial2", &AdsBG::RequestInterstitial2)
                     .handler("GdRequestInterstitial2", &AdsBG::GdRequestInterstitial2)
                     .handler("insute", &AdsBG::insute));
    registerKind(Kind<AdsVideo>("AdsVideo")
                     .field("NoVideoNotice", &AdsVideo::NoVideoNotice)
                     .field("noticeSeconds", &AdsVideo::noticeSeconds)
                     .handler("MoviePlay", &AdsVideo::MoviePlay));
}

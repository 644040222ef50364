// Registers the component kinds of the screens and the scene flow.
#include "game/screens/country_picker.h"
#include "game/screens/ending_screen.h"
#include "game/screens/fade_manager.h"
#include "game/screens/gdpr_system.h"
#include "game/screens/loading_pictures.h"
#include "game/screens/moves_title.h"
#include "game/screens/now_network.h"
#include "game/screens/quit_dialog.h"
#include "game/screens/scene_helpers.h"
#include "game/screens/splash_move.h"
#include "platform/kinds.h"

using platform::Kind;
using platform::registerKind;

namespace {
// The member pointers are checked by the compiler, the quoted names are not: after renaming a
// member, its string stays valid for the scene data that uses it and should change only together
// with that data.
void registerSplashAndConsent() {
    // No field or handler: the scene name and interval reach the fade from code, through fadeTo.
    registerKind(Kind<FadeManager>("FadeManager"));
    // splashMove::start passes the same string to invoke, so the two have to stay equal.
    registerKind(Kind<splashMove>("splashMove").handler("Go1", &splashMove::Go1));
    // leaveForTitle is not registered; Selectbutton and YesButton lead to it. Save is, so a
    // control bound to it stores both consent flags without leaving the screen.
    registerKind(Kind<gdprSystem>("gdprSystem")
                     .field("KUNI", &gdprSystem::KUNI)
                     .field("TANK", &gdprSystem::TANK)
                     .field("APPEND", &gdprSystem::APPEND)
                     .field("GDAD", &gdprSystem::GDAD)
                     .handler("Selectbutton", &gdprSystem::Selectbutton)
                     .handler("YesButton", &gdprSystem::YesButton)
                     .handler("NoButton", &gdprSystem::NoButton)
                     .handler("AppYes", &gdprSystem::AppYes)
                     .handler("AppNo", &gdprSystem::AppNo)
                     .handler("PrivacyPolicyPUSH", &gdprSystem::PrivacyPolicyPUSH)
                     .handler("Save", &gdprSystem::Save));
    // OnCountriesListChange is bound with intHandler because it takes a number; the other handlers
    // in these functions take none.
    registerKind(Kind<Example>("Example")
                     .field("Flag", &Example::Flag)
                     .field("CountryName", &Example::CountryName)
                     .field("CountryList", &Example::CountryList)
                     .intHandler("OnCountriesListChange", &Example::OnCountriesListChange));
}

// The title's handlers differ in what they do to the flags: NewScene clears them, LoadScene clears
// and then reads the saved ones, StartScene leaves them alone. Load bound by itself replaces the
// flags in memory and stays on the title.
void registerTitle() {
    registerKind(Kind<MovesTitle>("MovesTitle")
                     .field("NetworkWindow", &MovesTitle::NetworkWindow)
                     .field("NowLoding1", &MovesTitle::NowLoding1)
                     .field("DamagedNotice", &MovesTitle::DamagedNotice)
                     .field("StartingMark", &MovesTitle::StartingMark)
                     .handler("NewScene", &MovesTitle::NewScene)
                     .handler("LoadScene", &MovesTitle::LoadScene)
                     .handler("StartScene", &MovesTitle::StartScene)
                     .handler("PrivacyPolicyPUSH", &MovesTitle::PrivacyPolicyPUSH)
                     .handler("Load", &MovesTitle::Load));
    // With the default Del_time of 0 the picture is hidden at the first update in which time has
    // advanced.
    registerKind(Kind<nowload>("nowload").field("Del_time", &nowload::Del_time));
    registerKind(Kind<load_icon>("load_icon"));
    // NowNetwork adds interval to its next switch time after each switch. With 0 that time would
    // stand still and the picture would flip on every offline frame; a negative value would move
    // it backwards.
    registerKind(Kind<NowNetwork>("NowNetwork")
                     .field("interval", &NowNetwork::interval)
                     .check([](const NowNetwork& n) -> std::string {
                         // Written as "greater than 0" so that a NaN, which fails every
                         // comparison, is refused too.
                         return n.interval > 0 ? "" : "interval: must be positive";
                     }));
}

void registerEndingsAndHelpers() {
    registerKind(Kind<MoveEnd>("MoveEnd")
                     .field("Cover1", &MoveEnd::Cover1)
                     .field("NetworkWindow", &MoveEnd::NetworkWindow)
                     .field("DamagedNotice", &MoveEnd::DamagedNotice)
                     .handler("OnTitle", &MoveEnd::OnTitle)
                     .handler("OnFollow", &MoveEnd::OnFollow)
                     .handler("OnReview", &MoveEnd::OnReview)
                     .handler("AppGame", &MoveEnd::AppGame));
    registerKind(Kind<EndSystem>("EndSystem"));
    registerKind(Kind<EndTitelCover>("EndTitelCover"));
    // Opening the dialog has no handler, since update does it on the back key; only the two
    // answers are bound to controls.
    registerKind(Kind<Daiarogu>("Daiarogu")
                     .field("End1", &Daiarogu::End1)
                     .handler("PushYes", &Daiarogu::PushYes)
                     .handler("PushNo", &Daiarogu::PushNo));
    // SceneNext does not touch the flags, so a control that should also begin a new game needs
    // FlagReset as well.
    registerKind(Kind<Seane_move>("Seane_move")
                     .field("nextScene", &Seane_move::nextScene)
                     .handler("SceneNext", &Seane_move::SceneNext)
                     .handler("FlagReset", &Seane_move::FlagReset));
    // noSE is an index into AudioManager's clip list and starts at 0, so a button that sets none
    // plays the first clip.
    registerKind(Kind<Se_go>("Se_go").field("noSE", &Se_go::noSE).handler("Sego", &Se_go::Sego));
}
}  // namespace

void registerScreenKinds() {
    registerSplashAndConsent();
    registerTitle();
    registerEndingsAndHelpers();
}

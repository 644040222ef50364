// The mixer's functions as the frontend reaches them: from the library on this machine, and
// refused with a reason when the library or a function of it is missing.
#include "backends/sdl/mixer_api.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

std::vector<std::string> missingFunctions(const sdl::MixerApi& api) {
    std::vector<std::string> missing;
#define ESCAPE_MIXER_CHECK(name) \
    if (!api.name) missing.push_back(#name);
    ESCAPE_MIXER_FUNCTIONS(ESCAPE_MIXER_CHECK)
#undef ESCAPE_MIXER_CHECK
    return missing;
}

TEST(MixerApi, TheGamesTableHasEveryFunction) {
    std::string why;
    const sdl::MixerApi* api = sdl::mixerApi(why);
    ASSERT_NE(api, nullptr) << why;
    EXPECT_THAT(missingFunctions(*api), ::testing::IsEmpty());
    EXPECT_EQ(sdl::mixerApi(why), api) << "made once";
}

TEST(MixerApi, TheInstalledLibraryGivesEveryFunction) {
    std::string why;
    auto api = sdl::loadMixerApi(sdl::kMixerLibrary, why);
    ASSERT_TRUE(api) << why;
    EXPECT_THAT(missingFunctions(*api), ::testing::IsEmpty());
}

TEST(MixerApi, AMissingLibraryIsNamed) {
    std::string why;
    EXPECT_FALSE(sdl::loadMixerApi("libSDL2_mixer-no-such-version.so.0", why));
    EXPECT_THAT(why, HasSubstr("libSDL2_mixer-no-such-version.so.0"));
}

// SDL itself is a library without any of the mixer's functions.
TEST(MixerApi, ALibraryWithoutTheFunctionsIsRefusedNamingTheFirstMissing) {
    std::string why;
    EXPECT_FALSE(sdl::loadMixerApi("libSDL2-2.0.so.0", why));
    EXPECT_THAT(why, HasSubstr("Mix_OpenAudio"));
}

}  // namespace

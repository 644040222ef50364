# The sources of the `main` library, from the project's root ROOT: the game's folders, the
# room check (app/ calls it), the engine, the SDL backend, the session start, the Android entry
# and the JNI services. Read by this folder's CMakeLists.txt and by the check that compiles
# them for an Android-like target on a desktop (tests/android/).
file(GLOB MAIN_SOURCES CONFIGURE_DEPENDS
  ${ROOT}/game/*/*.cpp ${ROOT}/check/*.cpp
  ${ROOT}/engine/*.cpp ${ROOT}/engine/physics/*.cpp
  ${ROOT}/backends/sdl/*.cpp ${ROOT}/backends/headless/*.cpp ${ROOT}/backends/ads_sim/*.cpp
  ${ROOT}/backends/android_ads/*.cpp ${ROOT}/backends/android_device/*.cpp
  ${ROOT}/app/*.cpp)
list(FILTER MAIN_SOURCES EXCLUDE REGEX ".*/app/(main|headless_entry)\\.cpp$")
list(APPEND MAIN_SOURCES ${ROOT}/ports/window/sdl_port.cpp ${ROOT}/ports/android/android_main.cpp)

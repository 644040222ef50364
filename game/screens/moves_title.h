#pragma once

#include "game/screens/scene_exit.h"
#include "platform/component.h"
#include "platform/object.h"

// The title screen: three ways into the room (new game, the saved game, the game in memory),
// the privacy policy, the no-network notice and a loading cover that goes after 9 seconds.
class MovesTitle : public platform::Component {
  public:
    platform::ObjectRef NetworkWindow;  // the no-network notice
    platform::ObjectRef NowLoding1;     // the loading cover shown as the title opens
    platform::ObjectRef DamagedNotice;  // shown when the room cannot be loaded
    platform::ObjectRef StartingMark;   // shown from the tap that leaves for the room

    void start() override;
    void update() override;

    void NewScene();
    void LoadScene();
    void StartScene();
    void PrivacyPolicyPUSH();
    // Reads the saved game into the flag store.
    void Load();

  private:
    bool enterRoom(float interval);
    void resetFlagsWithSound();

    SceneExit exit_;
};

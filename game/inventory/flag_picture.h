#pragma once

#include <vector>

#include "platform/component.h"

// A room picture that shows a changed spot in every view that draws it: its own object is
// shown exactly while every flag of shownWhileSet is true and every flag of shownWhileClear
// is false, read every frame, so a view drawn before a change and one drawn after agree.
// Which flags a picture follows is content, set on the picture's object.
class FlagPicture : public platform::Component {
  public:
    std::vector<int> shownWhileSet;
    std::vector<int> shownWhileClear;

    void update() override;
};

void registerFlagPictureKind();

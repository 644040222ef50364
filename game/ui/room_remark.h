#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object.h"

class RemarkLine;

// The room's answer to a tap that changed nothing: a short line over the view for a couple of
// seconds with the soft failure sound. It also says what happened when an item changed by
// itself (a later variant appeared) and what to look at when a view with a thing to take
// opens. It never touches a flag or a view: it only watches them, so the room's rules and the
// room check see no difference.
class RoomRemark : public platform::Component {
  public:
    platform::ObjectRef Remark;      // the panel shown while a line is up
    platform::ObjectRef RemarkText;  // its label
    platform::ObjectRef PanelRooms;
    platform::ObjectRef PanelItems;
    float showFor = 2;
    int failSound = 12;
    std::vector<int> refusalSounds;             // a handler's own "no": the line still comes
    std::vector<std::string> nothingSpecial;    // en, ja, ko
    std::vector<std::string> doesNotFit;        // en, ja, ko: an item selected did nothing
    std::vector<int> variantFlags;              // a later variant that comes unasked...
    std::vector<std::string> variantLines;      // ...and its line: en, ja, ko for each flag
    std::vector<std::string> combineInCloseUp;  // en, ja, ko: where two items are combined

    void start() override;
    void update() override;

    // Bound to a drawn thing with nothing to do: its own line, or "nothing special".
    void Say();
    // The second handler of a use spot: speaks only when the use changed nothing.
    void AfterUse();
    // The second handler of an inventory slot: a tap that only moved the selection from one
    // item to another was most likely a try at combining them, which the close-up does; the
    // room says so once a visit.
    void AfterSlot();

    // The line on show, or nullptr.
    const std::string* showing() const { return left_ > 0 ? &line_ : nullptr; }

  private:
    struct Snapshot {
        std::vector<bool> flags;
        platform::Vec2 rooms, items;
        long sounds = 0;
    };
    Snapshot now() const;
    bool closeUpOpen() const;
    bool changedSince(const Snapshot& before) const;
    bool anySelected(const Snapshot& s) const;
    int selectedItem(const Snapshot& s) const;
    void say(const std::string& line, bool withSound);
    void hide();
    void watchVariants();
    void watchArrival();
    int currentView() const;
    const std::string& pick(const std::vector<std::string>& triple, size_t at = 0) const;

    Snapshot before_;
    std::vector<bool> variantsSeen_;
    int view_ = 0;
    std::string line_;
    float left_ = 0;
    bool combineSaid_ = false;
};

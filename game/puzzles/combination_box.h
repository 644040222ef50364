#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/kinds.h"
#include "platform/object.h"
#include "platform/solvable.h"

// What sets one lock box apart from the others; the rest is shared. The kind fixes the
// buttons; the room's data says what opens the box and where it leads.
struct BoxMember {
    const char* kind;      // the component's class name, as scenes name it
    int positions;         // number of symbol buttons
    int enablingFlag = 0;  // the box opens only while this flag is set (from the room)
    int successView = 0;   // room view shown by a right combination (from the room)
};

// A row of symbol buttons and a check button. Each tap on a symbol button steps its
// position to the next of ten symbols; the check opens the box when every position shows
// the answer and the enabling flag is set; a box the room does not list never opens. Nothing of it
// is saved: every scene start begins at symbol 0.
class CombinationBox : public platform::Component, public platform::Solvable {
  public:
    platform::ObjectRef PanelRooms;
    std::vector<platform::ObjectRef> boxButton;  // one per position; its Image shows the symbol
    std::vector<platform::Picture> boxPicture;   // the picture of each of the ten symbols
    std::vector<int> answer;                     // one symbol per position; agrees with the clues

    void start() override;
    // The tap on symbol button `position` + 1 (PushBotton1 is position 0).
    void PushBotton(int position);
    void AnswerButton();

    const std::vector<int>& symbols() const { return buttonNumber; }
    const BoxMember& member() const { return member_; }

    // Solved as a player who knows the answer: each button tapped until it shows its symbol,
    // then the check button.
    std::string solvingMove() const override;
    std::vector<Control> solvingControls() const override;
    void startSolving() override { answerChecked_ = false; }
    Step driveOneStep() override;
    bool isSolved() const override { return answerChecked_; }
    std::string unsolved() const override { return solvingMove() + " was not done"; }
    std::vector<int> viewsShown() const override { return {member_.successView}; }

  protected:
    explicit CombinationBox(const BoxMember& member);

  private:
    void ChangeButtonNumber(int buttonNo);
    bool answerMatches() const;

    void takeRoomNumbers();

    BoxMember member_;
    bool inRoom_ = false;
    std::vector<int> buttonNumber;
    bool answerChecked_ = false;  // by the solving move under way
};

// The four boxes. The constants name the symbols for content authors: a box's answer in the
// scene file is written with their values.
class EndBoxAnswer : public CombinationBox {
  public:
    enum Letter { EIJI0, EIJI1, EIJI2, EIJI3, EIJI4, EIJI5, EIJI6, EIJI7, EIJI8, EIJI9 };
    EndBoxAnswer();
};

class KitchenBox1Answer : public CombinationBox {
  public:
    enum Colour { COLOR0, COLOR1, COLOR2, COLOR3, COLOR4, COLOR5, COLOR6, COLOR7, COLOR8, COLOR9 };
    KitchenBox1Answer();
};

// The two digit boxes share their symbols.
enum class DigitSymbol {
    NUMBER0,
    NUMBER1,
    NUMBER2,
    NUMBER3,
    NUMBER4,
    NUMBER5,
    NUMBER6,
    NUMBER7,
    NUMBER8,
    NUMBER9
};

class KitchenBox2Answer : public CombinationBox {
  public:
    using enum DigitSymbol;
    KitchenBox2Answer();
};

class TvBoxAnswer : public CombinationBox {
  public:
    using enum DigitSymbol;
    TvBoxAnswer();
};

void registerBoxKinds();

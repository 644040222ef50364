/*
 * Runs the symbol lock boxes, which share one class and differ in their BoxMember. Registration
 * binds the scene's buttons to PushBotton and AnswerButton and checks the content; start then
 * resets the symbols and takes the enabling flag and success view from the room. Taps change
 * buttonNumber, and AnswerButton compares it with the answer. The solving methods play the same
 * buttons through their handler names, reading buttonNumber to choose the next tap.
 */
#include "game/puzzles/combination_box.h"

#include <algorithm>

#include "game/room/view_strip.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/log.h"
#include "platform/numbered.h"
#include "platform/room.h"
#include "platform/widgets.h"

namespace {

constexpr int kSymbolCount = 10;
constexpr int kStepSound = 9;
constexpr int kRightSound = 11;
constexpr int kWrongSound = 12;

const BoxMember kEndBox{"EndBoxAnswer", 4};
const BoxMember kKitchenBox1{"KitchenBox1Answer", 6};
const BoxMember kKitchenBox2{"KitchenBox2Answer", 6};
const BoxMember kTvBox{"TvBoxAnswer", 3};

}  // namespace

// Fixes the length of buttonNumber for good; start only refills it with zeros.
CombinationBox::CombinationBox(const BoxMember& member)
    : member_(member), buttonNumber(member.positions, 0) {}

EndBoxAnswer::EndBoxAnswer() : CombinationBox(kEndBox) {}
KitchenBox1Answer::KitchenBox1Answer() : CombinationBox(kKitchenBox1) {}
KitchenBox2Answer::KitchenBox2Answer() : CombinationBox(kKitchenBox2) {}
TvBoxAnswer::TvBoxAnswer() : CombinationBox(kTvBox) {}

// The button pictures are left as the scene drew them: symbol 0's.
void CombinationBox::start() {
    std::fill(buttonNumber.begin(), buttonNumber.end(), 0);
    takeRoomNumbers();
    // A mismatch is only logged: positions without a button still step, but show no picture.
    if (static_cast<int>(boxButton.size()) != member_.positions)
        platform::logError(std::string(member_.kind) + ": boxButton holds " +
                           std::to_string(boxButton.size()) + " buttons for " +
                           std::to_string(member_.positions) + " positions");
}

// Copies the room's numbers into this box's own member_, leaving the shared constants untouched.
// For an unlisted box inRoom_ stays false, which keeps AnswerButton from ever consulting the
// default flag 0.
void CombinationBox::takeRoomNumbers() {
    const platform::Room* room = platform::currentRoom();
    const platform::RoomBox* box = room ? room->box(member_.kind) : nullptr;
    inRoom_ = box != nullptr;
    if (!box) {
        platform::logError(std::string(member_.kind) + ": the room lists no such box");
        return;
    }
    member_.enablingFlag = box->enablingFlag;
    member_.successView = box->successView;
}

void CombinationBox::PushBotton(int position) {
    playSoundEffect(kStepSound);
    ChangeButtonNumber(position);
}

void CombinationBox::ChangeButtonNumber(int buttonNo) {
    // The at() call throws for a position outside the box, before anything has changed.
    int& symbol = buttonNumber.at(buttonNo);
    // Symbols run 0..9 and wrap: 8 steps to 9, and 9 steps to 0.
    symbol = symbol + 1 > kSymbolCount - 1 ? 0 : symbol + 1;
    if (buttonNo >= static_cast<int>(boxButton.size())) return;
    if (auto* image = platform::componentOn<platform::Image>(boxButton[buttonNo]))
        image->picture = boxPicture.at(symbol);
}

// Vector equality also compares lengths, so an answer of the wrong length never matches.
bool CombinationBox::answerMatches() const {
    return buttonNumber == answer;
}

void CombinationBox::AnswerButton() {
    // The right symbols entered before the enabling flag is set get the wrong sound, just like a
    // wrong combination.
    if (inRoom_ && answerMatches() && gameFlag(member_.enablingFlag)) {
        playSoundEffect(kRightSound);
        views::showRoomView(PanelRooms, member_.successView);
    } else {
        playSoundEffect(kWrongSound);
    }
}

std::string CombinationBox::solvingMove() const {
    std::string move = "enter";
    for (int symbol : answer) move += " " + std::to_string(symbol);
    return move + " on " + kindName();
}

// The order is a contract with driveOneStep, which returns indexes into this list: 0 to positions
// - 1 are the symbol buttons, and positions is the check button.
std::vector<platform::Solvable::Control> CombinationBox::solvingControls() const {
    std::vector<Control> controls;
    for (int k = 1; k <= member_.positions; k++)
        controls.push_back({{kindName(), platform::numberedName("PushBotton", k)}});
    controls.push_back({{kindName(), "AnswerButton"}});
    return controls;
}

// Stepping a symbol changes only the button's picture: no frame is needed between taps.
platform::Solvable::Step CombinationBox::driveOneStep() {
    // Picks the first position that is still wrong. With answer 2 0 1 and symbols 0 0 0, it
    // returns button 0 twice, then button 2 once, then the check button. Symbols only step
    // forwards, so going from 9 to 1 takes two taps.
    for (size_t k = 0; k < answer.size() && k < buttonNumber.size(); k++)
        if (buttonNumber[k] != answer[k]) return {static_cast<int>(k), 0};
    // Set as the check tap is handed out, so isSolved means that the move was carried through, not
    // that the box opened.
    answerChecked_ = true;
    return {member_.positions, 0};
}

namespace {

// Returns the first fault, or an empty string. Ten pictures are required because
// ChangeButtonNumber looks one up for any symbol 0..9.
std::string checkBox(const BoxMember& m, const CombinationBox& box) {
    if (static_cast<int>(box.answer.size()) != m.positions)
        return "answer: must hold " + std::to_string(m.positions) + " symbols, one per button";
    for (int symbol : box.answer)
        if (symbol < 0 || symbol >= kSymbolCount)
            return "answer: every symbol must lie in 0..9, not " + std::to_string(symbol);
    if (static_cast<int>(box.boxPicture.size()) != kSymbolCount)
        return "boxPicture: must hold 10 pictures, one per symbol";
    return "";
}

template <class Box>
void registerBox(const BoxMember& m) {
    platform::Kind<Box> kind(m.kind);
    // The members belong to CombinationBox, so their pointers have the base class's type; the
    // casts turn them into pointers to members of Box, the kind's own class.
    kind.field("PanelRooms", static_cast<platform::ObjectRef Box::*>(&Box::PanelRooms))
        .field("boxButton", static_cast<std::vector<platform::ObjectRef> Box::*>(&Box::boxButton))
        .field("boxPicture", static_cast<std::vector<platform::Picture> Box::*>(&Box::boxPicture))
        .field("answer", static_cast<std::vector<int> Box::*>(&Box::answer));
    // Handler names count from 1 and positions from 0: PushBotton1 calls PushBotton(0).
    for (int k = 0; k < m.positions; k++)
        kind.handler(platform::numberedName("PushBotton", k + 1),
                     [k](Box& box) { box.PushBotton(k); });
    kind.handler("AnswerButton", &Box::AnswerButton);
    // The check holds m by reference, so m must outlive the kind; the constants passed in last for
    // the whole program.
    kind.check([&m](const Box& box) { return checkBox(m, box); });
    platform::registerKind(std::move(kind));
}

}  // namespace

void registerBoxKinds() {
    registerBox<EndBoxAnswer>(kEndBox);
    registerBox<KitchenBox1Answer>(kKitchenBox1);
    registerBox<KitchenBox2Answer>(kKitchenBox2);
    registerBox<TvBoxAnswer>(kTvBox);
}

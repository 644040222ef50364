/*
 * Turns pump taps into upward velocity on one of two balls and ends the puzzle from the frame
 * update. start resolves the physics bodies that push uses later, BallUp picks the ball from the
 * room's switch flag, and update looks only at heights. driveOneStep reads the same flag and
 * heights to choose the next control when the puzzle is played automatically.
 */
#include "game/puzzles/ponpu.h"

#include "game/room/view_strip.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/kinds.h"
#include "platform/log.h"
#include "platform/room.h"

namespace {
constexpr int kSolvedSound = 31;
constexpr int kPushSound = 32;

platform::PhysicsBody* bodyOf(const platform::ObjectRef& ball) {
    return ball ? platform::physicsBody(*ball.get()) : nullptr;
}
}  // namespace

int Ponpu::solvedView() {
    const platform::Room* room = platform::currentRoom();
    return room ? room->pump.solvedView : 0;
}

int Ponpu::switchFlag() {
    const platform::Room* room = platform::currentRoom();
    return room ? room->pump.switchFlag : 0;
}

void Ponpu::start() {
    if (!solvedView()) platform::logError("Ponpu: the room has no pump");
    ball1Body = bodyOf(BALL1);
    ball2Body = bodyOf(BALL2);
    // Content fault: without a body the pump cannot move that ball, and says why once.
    if (!ball1Body) platform::logError("Ponpu: BALL1 carries no physics body");
    if (!ball2Body) platform::logError("Ponpu: BALL2 carries no physics body");
}

// A ball's height is its object's local y, read fresh: the physics world has written it.
bool Ponpu::isAbove(const platform::ObjectRef& ball, float height) const {
    return ball && ball->localPosition().y > height;
}

void Ponpu::update() {
    // An empty ball reference counts as not above, so the puzzle then stays unsolved. With
    // okHeight 2, heights 2 and 3 do nothing, while 2.1 and 3 in the same frame solve it.
    if (!isAbove(BALL1, okHeight) || !isAbove(BALL2, okHeight)) return;
    views::showRoomView(PanelRooms, solvedView());
    playSoundEffect(kSolvedSound);
    // isSolved reads destroyed(), so this call is also what reports the puzzle as solved.
    destroy();
}

void Ponpu::BallUp() {
    // A set flag selects BALL2, a clear one BALL1.
    if (gameFlag(switchFlag()))
        Flap2();
    else
        Flap1();
}

void Ponpu::Flap1() {
    push(BALL1, ball1Body);
}
void Ponpu::Flap2() {
    push(BALL2, ball2Body);
}

// The push replaces the whole velocity: a falling or drifting ball goes straight up.
void Ponpu::push(const platform::ObjectRef& ball, const Body& body) {
    platform::PhysicsBody* rb = body.get();
    // Height is tested only before the push, so a ball just under maxHeight still gets the full
    // speed and can rise past it.
    if (!rb || !ball || ball->localPosition().y >= maxHeight) return;
    rb->setVelocity({0, flapVelocity});
    playSoundEffect(kPushSound);
}

namespace {
constexpr float kPumpStep = 1.0f / 20;
constexpr int kBallUpControl = 0;
constexpr int kSwitchControl = 1;
}  // namespace

// The switch is the picture keeper's (ImageDel), which flips the room's pump switch flag.
std::vector<platform::Solvable::Control> Ponpu::solvingControls() const {
    // driveOneStep answers with positions in this list, so its order must match kBallUpControl and
    // kSwitchControl.
    return {{{kindName(), "BallUp"}, true}, {{"ImageDel", "Del4"}, false}};
}

platform::Solvable::Step Ponpu::driveOneStep() {
    // Index -1 operates no control in this step.
    if (!BALL1 || !BALL2) return {-1, kPumpStep};
    bool onBall2 = gameFlag(switchFlag());
    float driven = (onBall2 ? BALL2 : BALL1)->localPosition().y;
    float other = (onBall2 ? BALL1 : BALL2)->localPosition().y;
    if (driven < maxHeight) return {kBallUpControl, kPumpStep};
    // The exact complement of the test in update. With maxHeight 5 and okHeight 3, a driven ball
    // at 5 and the other at 3 flip the switch; with the other at 3.5 nothing is left to tap.
    if (other <= okHeight) return {kSwitchControl, kPumpStep};
    return {-1, kPumpStep};
}

void registerPumpKinds() {
    platform::registerKind(platform::Kind<Ponpu>("Ponpu")
                               .field("BALL1", &Ponpu::BALL1)
                               .field("BALL2", &Ponpu::BALL2)
                               .field("PanelRooms", &Ponpu::PanelRooms)
                               .field("maxHeight", &Ponpu::maxHeight)
                               .field("okHeight", &Ponpu::okHeight)
                               .field("flapVelocity", &Ponpu::flapVelocity)
                               .handler("BallUp", &Ponpu::BallUp)
                               .handler("Flap1", &Ponpu::Flap1)
                               .handler("Flap2", &Ponpu::Flap2));
}

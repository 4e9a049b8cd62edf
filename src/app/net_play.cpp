/*
 * Fits a network game into the program through its hooks: Wire is called before the program runs,
 * and Start makes the screen and the network game once a session exists. Until then both pointers
 * are null, which the state queries and most hooks allow for.
 */
#include "app/net_play.h"

#include <iostream>

#include "pbem/recording_facts.h"
#include "platform/program_exit.h"
#include "platform/writable_files.h"
#include "rules/rules_version.h"
#include "view/map_redraw.h"

namespace ostrel {
namespace {

const std::string kNetRules = std::to_string(kRulesVersion);
constexpr const char* kRecordName = "ostrel-net.record";

}  // namespace

NetPlay::NetPlay(const CommandLine& cl, int pauseMs) {
  options_.host = cl.host;
  options_.address = cl.join;
  options_.port = cl.port.value_or(kDefaultNetPort);
  // Any side but "allied", an empty one included, makes the host play the Axis.
  options_.hostSide = cl.side == "allied" ? kAllied : kAxis;
  options_.resume = cl.resume;
  options_.pauseMs = pauseMs;
  computerPlays_ = !cl.ai.empty() && cl.ai != "none";
}

// A game not yet made counts as running, so that a script is not ended before the game has begun.
bool NetPlay::Running() const { return !net_ || net_->GetStage() != NetGame::Stage::kStopped; }

bool NetPlay::UnderWay() const { return net_ && net_->GetStage() == NetGame::Stage::kPlaying; }

void NetPlay::Start(Session& s) {
  Game& game = s.game;
  options_.seed = game.FixedSeed ? *game.FixedSeed : game.DrawnSeed.value_or(0);
  options_.facts.protocol = kNetProtocolVersion;
  options_.facts.rules = kNetRules;
  RecordingFacts facts;
  ReadScenarioChecksums(game, &facts);
  options_.facts.files = facts.files;
  std::string error;
  PrepareWritableGameDir(game.Places, &error);
  options_.recordPath = WritableGamePath(game.Places, kRecordName);
  // The screen is made first because the network game refers to it; Attach then gives the screen
  // its way back, before Start can bring any traffic.
  screen_ = std::make_unique<NetScreen>(s, computerPlays_);
  net_ = std::make_unique<NetGame>(game, *screen_, options_);
  screen_->Attach(*net_);
  if (!net_->Start(&error)) {
    std::cerr << "ostrel: " << error << '\n';
    throw ProgramExit{1};
  }
  if (options_.host) std::cout << "ostrel: waiting for the opponent on port " << net_->Port() << std::endl;
  screen_->SetSides();
  screen_->AddChatItem();
  MapRedraw(game, s.screen, s.kit);
}

void NetPlay::Wire(ProgramHooks& hooks) {
  hooks.startGame = [this](Session& s) { Start(s); };
  // The earlier observer is kept before being replaced, so a game record still hears every action.
  // Call Wire once: a second call would make this object its own next observer, and Before would
  // recurse without end.
  also_ = hooks.observer;
  hooks.observer = this;
  hooks.afterPass = [this](Session&) { screen_->AfterPass(); };
  hooks.mayAct = [this] { return screen_ && screen_->MayAct(); };
  hooks.othersTurn = [this] { return screen_ && screen_->WatchingOpponent(); };
  hooks.beforeCommand = [this](Session&) { screen_->BeforeCommand(); };
  hooks.takesKeys = [this] { return screen_ && screen_->TakesKeys(); };
}

}  // namespace ostrel

/*
 * Turns parsed command-line options into game, screen and self-play settings, and connects an
 * e-mail game to the program's hooks. MakePbem comes before WirePbem, which needs the game it
 * made.
 */
#include "app/launch.h"

#include <iostream>

#include "app/computer_turns.h"
#include "app/startup.h"
#include "state/dice.h"

namespace ostrel {

int AiDelayMs(const CommandLine& cl) {
  constexpr int kDefaultAiDelayMs = 300;
  // A delay that was given wins even under a script, and a given 0 stays 0.
  return cl.aiDelayMs.value_or(cl.script.empty() ? kDefaultAiDelayMs : 0);
}

void SeedFromCommandLine(const CommandLine& cl, Game& game) {
  game.FixedSeed = cl.seed;
  // A seed is drawn only when none was given, so a fixed seed leaves DrawnSeed untouched.
  if (!cl.seed) game.DrawnSeed = TimeOfDaySeed();
}

void SetComputerSides(const CommandLine& cl, ScreenState& screen) {
  // Without --ai the switches keep their values; a word such as "none" clears both.
  if (!cl.ai.empty()) {
    screen.ComputerPlays[kAxis] = cl.ai == "axis" || cl.ai == "both";
    screen.ComputerPlays[kAllied] = cl.ai == "allied" || cl.ai == "both";
    UpdateViewingSide(screen);
  }
  screen.ComputerLevel = cl.aiLevel;
}

SelfPlayOptions SelfPlayOptionsOf(const CommandLine& cl, const FilePlaces& places) {
  SelfPlayOptions options;
  options.games = cl.selfPlayGames;
  options.sides.axis = cl.axis;
  options.sides.allied = cl.allied;
  options.sides.turns = cl.turns;
  // Self-play without a seed uses 1, not the time of day, so repeated runs start from the same
  // seed.
  options.seed = cl.seed.value_or(1);
  options.places = places;
  return options;
}

bool MakePbem(const CommandLine& cl, Game& game, ScreenState& screen,
              std::unique_ptr<Pbem>* out) {
  std::string error;
  // The search runs on a throwaway game, and only the places it found are taken over.
  Game probe;
  probe.Places = game.Places;
  if (!FindScenario(probe, &error)) return true;  // start-up says what is missing
  game.Places = probe.Places;
  *out = cl.pbemFile.empty() ? Pbem::NewGame(game, screen, &error)
                             : Pbem::FromFile(cl.pbemFile, game, screen, &error);
  if (!*out) {
    std::cerr << "ostrel: " << error << "; nothing was changed\n";
    return false;
  }
  return true;
}

void WirePbem(Pbem& pbem, int pauseMs, ProgramHooks& hooks) {
  Pbem::Hooks pbemHooks = pbem.Wire(pauseMs);
  hooks.afterPass = std::move(pbemHooks.afterPass);
  hooks.startGame = std::move(pbemHooks.startGame);
  hooks.mayAct = std::move(pbemHooks.mayAct);
  hooks.observer = &pbem;
  hooks.othersTurn = [p = &pbem] { return p->Replaying(); };
  // The inner functions refer to the computer's object itself, so it must live as long as the
  // e-mail game may call them.
  hooks.computerMade = [p = &pbem](ComputerTurns& computer) {
    p->KeepComputerMemory({[&computer](int side) { return computer.MemoryOf(side); },
                           [&computer](const Game& game, int side, const std::string& text, std::string* fault) {
                             return computer.Recall(game, side, text, fault);
                           }});
  };
}

}  // namespace ostrel

// ostrel: the desktop program. The command line chooses the backends (the
// window, a script, a replay, none), the files the run writes and the kind
// of game (self-play, a game record checked, by e-mail, over the network, in
// the window); this wires them together and runs the program.
#include <fstream>
#include <iostream>
#include <memory>

#include "app/desktop/backends.h"
#include "app/desktop/run_input.h"
#include "app/desktop/run_setup.h"
#include "app/launch.h"
#include "app/play_record.h"
#include "app/program.h"
#include "app/self_play.h"
#include "pbem/game_record.h"
#include "pbem/pbem.h"
#include "platform/kit.h"
#include "platform/recording_backend.h"

int main(int argc, char** argv) {
  using namespace ostrel;
  CommandLine cl;
  int status = 0;
  if (!ReadCommandLine(argc, argv, &cl, &status)) return status;
  RunInput input;
  if (!ReadRunInput(cl, &input, &status)) return status;
  Backends backends;
  if (!MakeBackends(cl, input, &backends, &status)) return status;
  if (!EnterFolder(cl)) return 1;
  Game game;
  ScreenState screen;
  SetPlaces(cl, game);
  if (!ChooseSeed(cl, input, game)) return 2;
  if (!CheckRecording(input, game, cl)) return 1;
  std::unique_ptr<Pbem> pbem;
  if (cl.pbem && !MakePbem(cl, game, screen, &pbem)) return 1;
  RecordingBackend recorder(*backends.input);
  Kit kit(recorder);
  if (!OpenLog(cl, kit)) return 1;
  if (!cl.playRecord.empty()) return PlayGameRecord(cl.playRecord, game.Places, kit, std::cout);
  if (cl.selfPlayGames > 0) return RunSelfPlay(SelfPlayOptionsOf(cl, game.Places), kit, std::cout);
  SetComputerSides(cl, screen);
  std::ofstream recording;
  if (!StartRecording(cl, game, recorder, &recording)) return 1;
  WireScriptSteps(backends.script.get(), kit, game, screen);
  WireReplayNote(backends, kit, screen);
  ProgramHooks hooks;
  GameRecordWriter gameRecord;
  if (!OpenGameRecord(cl, game, screen, &gameRecord, hooks)) return 1;
  const std::unique_ptr<NetPlay> net = MakeNetPlay(cl, backends.script.get(), hooks);
  hooks.computerThinksApart = cl.script.empty() && cl.replay.empty();
  if (pbem)
    WirePbem(*pbem, AiDelayMs(cl), hooks);
  else if (ReplayBackend* replay = backends.replay.get())
    hooks.quitGoesLive = [replay] { return replay->TakeOverQuit(); };
  status = RunProgram(game, screen, kit, AiDelayMs(cl), cl.aiKind, hooks);
  gameRecord.Finish(game);
  recorder.Finish();
  return status;
}

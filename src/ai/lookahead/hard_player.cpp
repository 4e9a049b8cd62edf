#include "ai/lookahead/hard_player.h"

#include <algorithm>

#include "ai/lookahead/apply_action.h"
#include "ai/lookahead/budget.h"
#include "ai/lookahead/rollout.h"
#include "ai/lookahead/view_copy.h"
#include "ai/move_planner.h"
#include "ai/posture_planner.h"
#include "ai/quiet_player.h"
#include "ai/situation.h"
#include "rules/reach.h"
#include "rules/victory.h"

namespace ostrel {

namespace {

enum Stage { kEvacuations, kAttacksAndMoves, kPostures, kEnd };

constexpr uint32_t kSampleSalt = 0x4C4F4F4Bu;  // the look-ahead's dice apart from the moves'

// The phase a plan or a stream belongs to, one number for the turn and phase.
int PhaseKey(const Game& game) { return game.Turn * 8 + game.Phase; }

bool SameOrders(const std::vector<Order>& a, const std::vector<Order>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].unit != b[i].unit || a[i].hex != b[i].hex) return false;
  return true;
}

}  // namespace

HardPlayer::HardPlayer(int side, uint32_t seed)
    : side_(side),
      seed_(seed),
      moves_(seed, side),
      samples_(seed ^ kSampleSalt, side + 2),
      normal_(MakeSideController("normal", side, seed)),
      tried_(size_t(kMaxUnits + 1), 0) {}

std::vector<SideMemory*> HardPlayer::Memories() {
  std::vector<SideMemory*> all{&memory_};
  for (SideMemory* m : normal_->Memories()) all.push_back(m);
  return all;
}

AiAction HardPlayer::Acted(const std::string& text) const {
  return {AiAction::kActed, std::string(SideWord(side_)) + " " + text};
}

AiAction HardPlayer::Step(Game& game, Player& screen) {
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation)
    return {};
  if (PhaseKey(game) < planKey_) {
    // A game that went back in time (a new game, an older saved game) is
    // not the one remembered.
    memory_ = SideMemory{};
    normal_ = MakeSideController("normal", side_, seed_);
    planKey_ = streamKey_ = -1;
  }
  // Every action applied to the game is told to the hook, as the other
  // levels' are (SideController::Carry), whoever of the two plays it.
  if (game.Phase != kPhaseMovement && game.Phase != kPhaseExploitation) {
    normal_->SetHook(hook_);
    return normal_->Step(game, screen);
  }
  return LookAheadPhase(game, screen);
}

AiAction HardPlayer::LookAheadPhase(Game& game, Player& screen) {
  const int key = PhaseKey(game);
  if (planKey_ != key) {
    // The phase's own streams, drawn once when the phase begins.
    if (key != streamKey_) {
      moves_ = AiRandom::ForPhase(seed_, side_, game.Turn, game.Phase);
      samples_ = AiRandom::ForPhase(seed_ ^ kSampleSalt, side_ + 2, game.Turn, game.Phase);
    }
    streamKey_ = key;
    planKey_ = key;
    stage_ = game.Phase == kPhaseMovement ? kEvacuations : kAttacksAndMoves;
    runner_.Clear();
    weighing_.reset();
    tried_.assign(size_t(kMaxUnits + 1), 0);
  }
  // Every stage acts or moves on; the bound guards against a plan that
  // keeps offering what cannot be done.
  for (int round = 0; round < 64; ++round) {
    std::string line;
    while (runner_.Step(game, screen, line, hook_))
      if (!line.empty()) return Acted(line);
    if (weighing_) {
      if (Think()) return {AiAction::kThinking, ""};
      continue;
    }
    if (!PlanStage(game)) break;
    if (weighing_) return {AiAction::kThinking, ""};
  }
  const int turn = game.Turn, phase = game.Phase;
  Apply(game, screen, EndPhase{}, hook_);
  screen.Redraw();
  // Still in the phase (a warning kept it there): plan it afresh.
  if (game.Phase == phase && game.Turn == turn && game.SideToMove == side_) planKey_ = -1;
  return {AiAction::kPhaseEnded, std::string(SideWord(side_)) + " next phase"};
}

bool HardPlayer::PlanStage(Game& game) {
  QuietPlayer quiet;
  RefreshMaps(game, quiet, game.SelectedUnit);
  const Situation s(game, side_, memory_);
  s.view.Remember(memory_.sight, game.Turn);
  for (int u : s.view.own)
    if (s.evacuee[size_t(u)]) memory_.departed[size_t(u)] = 1;
  switch (stage_) {
    case kEvacuations: {
      // Again while units behind come within reach; a unit whose
      // evacuation came to nothing is not tried again.
      std::vector<int> occupied = s.ownCount, strengthAt = s.ownStrength;
      const std::vector<Order> evacuations = PlanEvacuations(s, occupied, strengthAt, tried_);
      if (!evacuations.empty()) {
        runner_.Add(evacuations);
        return true;
      }
      stage_ = kAttacksAndMoves;
      [[fallthrough]];
    }
    case kAttacksAndMoves:
      stage_ = game.Phase == kPhaseMovement ? kPostures : kEnd;
      BeginWeighing(game);
      return true;
    case kPostures:
      stage_ = kEnd;
      runner_.Add(PlanPostureOrders(s));
      return true;
    default:
      return false;
  }
}

void HardPlayer::Take(const Candidate& chosen) {
  memory_.objective = chosen.objective;
  moves_ = chosen.random;
  for (int u : chosen.departed) memory_.departed[size_t(u)] = 1;
  runner_.Add(chosen.orders);
}

void HardPlayer::BeginWeighing(const Game& game) {
  weighed_.clear();
  const Situation s(game, side_, memory_);
  const uint32_t salt = seed_ ^ (uint32_t(game.Turn) << 16);
  std::vector<Candidate> all = game.Phase == kPhaseMovement
                                   ? MakeCandidates(s, memory_, moves_, salt, kMostCandidates)
                                   : MakeExploitationCandidates(s, memory_, moves_, salt);
  Weighing w;
  for (Candidate& c : all) {
    bool seen = false;
    for (const Candidate& d : w.candidates) seen = seen || SameOrders(c.orders, d.orders);
    if (!seen) w.candidates.push_back(std::move(c));
  }
  if (w.candidates.size() < 2) {
    Take(w.candidates.front());
    return;
  }
  w.assumed = ViewCopy(game, side_, memory_.sight);
  w.startTotal = ScoreGame(w.assumed).Total();
  const int budget = game.Phase == kPhaseMovement ? kPlayOutBudget : kExploitationBudget;
  const int samples = std::max(kLeastSamples, budget / int(w.candidates.size()));
  const int final = game.Phase == kPhaseMovement ? 0 : kFinalSamples;
  for (int i = 0; i < samples + final; ++i) w.seeds.push_back(samples_.Next());
  w.first = size_t(samples);
  w.sums.assign(w.candidates.size(), 0);
  w.counts.assign(w.candidates.size(), 0);
  weighing_ = std::move(w);
}

bool HardPlayer::NextPlayOut(size_t& candidate, uint64_t& seed) const {
  const Weighing& w = *weighing_;
  if (w.finalists.empty()) {
    if (w.next >= w.candidates.size() * w.first) return false;
    candidate = w.next / w.first;
    seed = w.seeds[w.next % w.first];
    return true;
  }
  const size_t extra = w.seeds.size() - w.first;
  if (w.next >= w.finalists.size() * extra) return false;
  candidate = w.finalists[w.next / extra];
  seed = w.seeds[w.first + w.next % extra];
  return true;
}

bool HardPlayer::Think() {
  Weighing& w = *weighing_;
  size_t c = 0;
  uint64_t seed = 0;
  if (NextPlayOut(c, seed)) {
    const PlayOutStart start{w.assumed, side_, w.startTotal, memory_};
    w.sums[c] += PlayOut(start, w.candidates[c].orders, seed);
    ++w.counts[c];
    ++w.next;
    return true;
  }
  // The first round ranks every candidate, the final one its finalists:
  // best mean first, of equal means the earlier candidate.
  std::vector<size_t> ranked = w.finalists;
  if (ranked.empty())
    for (size_t i = 0; i < w.candidates.size(); ++i) ranked.push_back(i);
  std::stable_sort(ranked.begin(), ranked.end(), [&w](size_t a, size_t b) {
    return w.sums[a] * w.counts[b] > w.sums[b] * w.counts[a];
  });
  if (w.finalists.empty() && w.seeds.size() > w.first) {
    const size_t n = std::min(ranked.size(), size_t(kFinalists));
    w.finalists.assign(ranked.begin(), ranked.begin() + long(n));
    std::sort(w.finalists.begin(), w.finalists.end());
    w.next = 0;
    return true;
  }
  for (size_t i = 0; i < w.candidates.size(); ++i)
    weighed_.push_back({w.candidates[i].name, w.sums[i] / long(std::max(1, w.counts[i]))});
  const size_t best = ranked.front();
  Take(w.candidates[best]);
  weighing_.reset();
  return false;
}

}  // namespace ostrel

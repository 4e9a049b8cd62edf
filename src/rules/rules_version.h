// The version of the rules: what the actions do to the game. Turn files and
// game records name it, so that a later program with the same rules goes on
// with a game in progress and one with other rules refuses it. Raise it with
// every change that makes an action end in another state.
#pragma once

namespace ostrel {

constexpr int kRulesVersion = 1;

}  // namespace ostrel

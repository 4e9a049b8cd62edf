/*
 * Packs a game into bytes and restores it from them. The layout is a record count, the saved
 * game's records, one byte per map cell, the extra scalars and the reinforcement list, with
 * numbers stored low byte first. Nothing in it is tagged, so EncodePosition and ApplyPosition must
 * walk the same parts in the same order.
 */
#include "pbem/pbem_position.h"

#include <zlib.h>

#include <algorithm>

#include "scenario/saved_game_format.h"
#include "scenario/state_dump.h"

namespace ostrel {
namespace {

// The scalars a saved game does not hold, in this order.
std::vector<int16_t*> Extras(Game& g, ScreenState& v) {
  // Order and number are part of the byte layout: a change here makes positions already written
  // misread or refused.
  return {&g.NothingMovedYet, &g.NavyFireUsed,   &g.ShortMessageSeconds, &g.LongMessageSeconds,
          &v.ShowArrayCoords, &v.CheckDraw,      &v.ScrollX,             &v.ScrollY,
          &g.SelectedUnit,    &g.LastReachUnit,  &g.LastExploitUnit,     &v.AHexValue};
}

void Put16(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t((v >> 8) & 0xFF));
}

// The cast restores the sign: FF FF is 65535 and becomes -1. The caller makes sure that at + 1 is
// inside the vector.
int16_t Get16(const std::vector<uint8_t>& in, size_t at) {
  return int16_t(in[at] | (in[at + 1] << 8));
}

}  // namespace

std::vector<uint8_t> EncodePosition(const Game& game, const ScreenState& screen) {
  const std::vector<uint8_t> saved = EncodeSavedGame(game, screen);
  std::vector<uint8_t> out(2 + saved.size());
  const size_t records = saved.size() / kSaveRecordBytes;
  out[0] = uint8_t(records & 0xFF);
  out[1] = uint8_t(records >> 8);
  std::copy(saved.begin(), saved.end(), out.begin() + 2);
  // Adding 1 stores -1, 0 and 1 as 0, 1 and 2, the only values ApplyPosition accepts.
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) out.push_back(uint8_t(game.ControlMap(c, r) + 1));
  for (int16_t* v : Extras(const_cast<Game&>(game), const_cast<ScreenState&>(screen))) Put16(out, *v);
  for (int16_t v : game.ReinforcementList) Put16(out, v);
  return out;
}

bool ApplyPosition(Game& game, ScreenState& screen, const std::vector<uint8_t>& bytes,
                   std::string* fault) {
  if (bytes.size() < 2) return *fault = "the position is empty", false;
  // Without the uint16_t cast a count of 32768 or more would turn negative and then into a huge
  // size.
  const size_t savedBytes = size_t(uint16_t(Get16(bytes, 0))) * kSaveRecordBytes;
  const size_t cells = size_t(game.MapColumns) * size_t(game.MapRows);
  Game scratch;
  ScreenState scratchScreen;
  const size_t extras = Extras(scratch, scratchScreen).size() + game.ReinforcementList.size();
  // The exact match keeps every read below inside the vector.
  if (bytes.size() != 2 + savedBytes + cells + 2 * extras)
    return *fault = "the position's size does not fit this scenario's map", false;
  const std::vector<uint8_t> saved(bytes.begin() + 2, bytes.begin() + 2 + long(savedBytes));
  SavedGame s;
  std::string error;
  if (!DecodeSavedGame(game, saved, &s, &error)) return *fault = "the position: " + error, false;
  size_t at = 2 + savedBytes;
  for (size_t i = 0; i < cells; ++i)
    if (bytes[at + i] > 2) return *fault = "the position's control map holds a bad side", false;
  // The first change to the game: all checks must stay above it, so that a refused position leaves
  // the game as it was.
  ApplySavedGame(game, screen, s);
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) game.ControlMap(c, r) = int16_t(bytes[at++] - 1);
  for (int16_t* v : Extras(game, screen)) {
    *v = Get16(bytes, at);
    at += 2;
  }
  for (int16_t& v : game.ReinforcementList) {
    v = Get16(bytes, at);
    at += 2;
  }
  return true;
}

uint32_t StateCheck(const Game& game, const ScreenState& screen) {
  const std::string text = StateDump(game, screen).dump();
  return uint32_t(crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()),
                          text.size()));
}

}  // namespace ostrel

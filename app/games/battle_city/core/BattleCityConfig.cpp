/*
 * Turns the tuning assets into answers for the running game: stage order and score targets, boost
 * limits and times, and map cells. Stage lookups go through one linear search by name, and the
 * list order decides which stage follows. A name, boost type or map character without a meaning
 * throws instead of falling back to a default.
 */
#include "app/games/battle_city/core/BattleCityConfig.h"

namespace Vornek::Quintar::BattleCity {

namespace Boosts {
const char* ToString(BoostType type) {
  switch (type) {
    case BoostType::STONE: return "STONE";
    case BoostType::SHIELD: return "SHIELD";
    case BoostType::LIFE: return "LIFE";
    case BoostType::SPEED_SHOOT: return "SPEED_SHOOT";
  }
  return "?";
}
}  // namespace Boosts

const char* TagOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::Wall: return "Wall";
    case ItemKind::Barrier:
    case ItemKind::Edge: return "Barriar";
    case ItemKind::Heart: return "Heart";
    default: return "";
  }
}

// Must run again after the list changes, since IsLast compares with the name kept here; an empty
// list leaves that name empty.
void StatesConfig::Init() { _last = states.empty() ? std::string() : states.back().first; }

size_t StatesConfig::IndexOf(const std::string& stage) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].first == stage) return i;
  throw BattleCityConfigError("BattleCity: no stage \"" + stage + "\" in the states config");
}

const StateData& StatesConfig::At(const std::string& stage) const { return states[IndexOf(stage)].second; }

bool StatesConfig::IsLast(const std::string& stage) const { return stage == _last; }

// The pointer leads into the states vector, so it holds only until that vector is changed.
std::pair<std::string, const StateData*> StatesConfig::FindNextState(const std::string& stage) const {
  const size_t i = IndexOf(stage);
  // The last stage follows itself: with 3 stages, index 1 gives 2 and index 2 stays 2.
  const size_t next = i + 1 < states.size() ? i + 1 : i;
  return {states[next].first, &states[next].second};
}

int StatesConfig::FindNextScoreNeeded(const std::string& stage) const { return FindNextState(stage).second->scoreNeed; }

int BoostsConfig::LimitOf(Boosts::BoostType type) const {
  auto it = GenerationLimit.find(type);
  if (it == GenerationLimit.end())
    throw BattleCityConfigError(std::string("BattleCity: no generation limit for ") + Boosts::ToString(type));
  return it->second;
}

float BoostsConfig::TimeOf(Boosts::BoostType type) const {
  auto it = BoostsTime.find(type);
  if (it == BoostsTime.end())
    throw BattleCityConfigError(std::string("BattleCity: no boost time for ") + Boosts::ToString(type));
  return it->second;
}

MapData MapData::FromRows(const std::array<std::string, 13>& rows) {
  MapData map;
  map.blocksData.resize(169);
  for (size_t row = 0; row < 13; ++row) {
    if (rows[row].size() != 13) throw BattleCityConfigError("BattleCity: a map row must have 13 cells");
    for (size_t column = 0; column < 13; ++column) {
      const char c = rows[row][column];
      int code = 0;
      if (c >= '0' && c <= '9')
        code = c - '0';
      else if (c >= 'a' && c <= 'c')
        code = 10 + (c - 'a');
      else if (c != '.')
        throw BattleCityConfigError(std::string("BattleCity: unknown map character '") + c + "'");
      // Rows come in but columns are stored: an 'a' in row 2, column 5 puts code 10 at 5 * 13 + 2
      // = 67, which lies at x = -1, y = 4.
      map.blocksData[column * 13 + row] = code;
    }
  }
  return map;
}

}  // namespace Vornek::Quintar::BattleCity

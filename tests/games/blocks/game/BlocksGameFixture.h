// A Blocks game hosted as the session hosts it (the host's fixture, the real "Blocks" scene
// and the shipped content), driven by the pointer as a player would: Give puts a figure in a
// slot, Drop drags it from its slot so that its cell (0, 0) lands on a field cell;
// GiveBonus and DropBonus do the same with a bonus. Fields
// are written and read as ASCII rows, top row first: '.' empty, '#' a blue block (1 place
// and 1 destroy point), 'D' a diamond.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/game/BlocksGameEntity.h"

namespace BlocksGameTests {

using namespace HostTests;
using namespace Vornek::Quintar::Blocks;

// Short and plain: no bonus or diamond waves, combo mode from the third clear in a row.
std::string Tuning(float gameDurationSeconds = 60, bool fieldClearEnabled = false, float fieldClearDuration = 0,
                   int wavesBeforeBonusSpawns = 1000);

class BlocksGameFixture : public HostFixture {
 protected:
  void SetUp() override;

  // Hosts a game with the tuning and waits until it is wired.
  void StartGame(const std::string& tuning = Tuning());
  BlocksGameEntity& Game() const;
  const BlocksMembers& M() const { return Game().Members(); }
  uint32_t Score() const { return Game().Host().gameScore->Value(); }

  void SetField(const std::vector<std::string>& rows);
  std::vector<std::string> FieldRows() const;
  // The figure config of that name, painted with the block config of that id.
  FigureDataPtr Figure(const std::string& name, int32_t colourId = 1) const;
  // Announces the figure for the slot as a wave would.
  FigureDataPtr Give(int slot, const std::string& name, int32_t colourId = 1);
  FigureView& SlotView(int slot) const;
  // Announces the content's bonus of that type for the slot.
  BonusDataPtr GiveBonus(int slot, BonusType type);
  BonusView& SlotBonusView(int slot) const;
  // Presses the slot's bonus and releases it over the field cell.
  void DropBonus(int slot, CellPos cell);
  // Presses and drags only; Release() lets go.
  void HoldBonus(int slot, CellPos cell);
  // Presses the slot's figure, drags it over the field and releases it there.
  void Drop(int slot, CellPos origin);
  // Presses and drags only; Release() lets go.
  void Hold(int slot, CellPos origin);
  void Release();
  void PressAndMove(const std::optional<BlocksAutoPlayer::PointerPath>& path);

 private:
  Engine::Vector2 _pointer;
};

}  // namespace BlocksGameTests

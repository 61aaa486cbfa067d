/*
 * Stores figures and bonuses in slots and resets the used flag with each write, so the queries can
 * rely on flag and contents agreeing.
 */
#include "app/games/blocks/core/Panel.h"

#include <utility>

namespace Vornek::Quintar::Blocks {

void Panel::Receive(const Wave& wave) {
  if (wave.bonus) SetBonus(wave.bonus->slot, wave.bonus->bonus);
  for (int slot = 0; slot < PANEL_SLOTS; ++slot)
    if (const auto& figure = wave.figures[static_cast<size_t>(slot)]) SetFigure(slot, *figure);
}

void Panel::SetFigure(int slot, FigureData figure) {
  // at() throws std::out_of_range for a bad slot; a negative one turns into a huge index and is
  // caught too.
  Slot& s = _slots.at(static_cast<size_t>(slot));
  s.figure = std::move(figure);
  s.used = false;
}

void Panel::SetBonus(int slot, BonusData bonus) {
  Slot& s = _slots.at(static_cast<size_t>(slot));
  s.bonus = std::move(bonus);
  s.used = false;
}

void Panel::Use(int slot) {
  Slot& s = _slots.at(static_cast<size_t>(slot));
  s.figure.reset();
  s.bonus.reset();
  s.used = true;
}

bool Panel::AllUsed() const {
  for (const Slot& s : _slots)
    if (!s.used) return false;
  return true;
}

// A stored bonus needs no used check, since Use drops it as it sets the flag.
bool Panel::AnyMoveLeft(const Field& field) const {
  for (const Slot& s : _slots)
    if (s.bonus) return true;
  for (const Slot& s : _slots)
    if (!s.used && s.figure && field.CanPlaceFigure(*s.figure)) return true;
  return false;
}

}  // namespace Vornek::Quintar::Blocks

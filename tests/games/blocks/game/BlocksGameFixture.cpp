/*
 * Builds a playable Blocks game for the tests and turns their short calls into what the game
 * itself listens to. Tuning writes the JSON that StartGame hands to the host, and the other
 * helpers then find the running game through its entry point. Figures and bonuses are announced
 * through the game's own spawn events, while drags become pointer events along a path worked out
 * by BlocksAutoPlayer. SetField bypasses play and writes the model and the sprites directly.
 * StartGame has to come before any helper that reaches the game.
 */
#include "BlocksGameFixture.h"

#include "app/ui/blocks/BlocksScene.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "fmt/format.h"

namespace BlocksGameTests {

std::string Tuning(float gameDurationSeconds, bool fieldClearEnabled, float fieldClearDuration,
                   int wavesBeforeBonusSpawns) {
  // Gives the listed figures the same weight from wave 0 on, so none is favoured. The comma is
  // left out before the first entry, while the string is still empty.
  std::string weights;
  for (const char* name : {"Dot", "Line2", "Line3", "Line4", "Corner", "Square2", "L", "Square3"})
    weights += fmt::format(R"({}"{}": [{{"waveNumber": 0, "weight": 5}}])", weights.empty() ? "" : ", ", name);
  // In a fmt string a doubled brace prints one brace, so the {{{}}} at the end wraps the weights
  // in an object.
  return fmt::format(R"({{"gameDurationSeconds": {}, "wavesBeforeDiamondSpawns": 1000, "wavesBeforeBonusSpawns": {},
    "destroyLineBonusTime": 2, "useBonusBonusTime": 3, "comboModeActivationSeries": 3, "comboModeShutdownSeries": 2,
    "comboMultiplier": 2, "fieldClearEnabled": {}, "fieldClearDuration": {}, "figuresSpawnWeightData": {{{}}}}})",
                     gameDurationSeconds, wavesBeforeBonusSpawns, fieldClearEnabled ? "true" : "false",
                     fieldClearDuration, weights);
}

void BlocksGameFixture::SetUp() {
  HostFixture::SetUp();
  Vornek::Quintar::UI::BlocksScene::Register(QUINTAR_ASSETS_DIR);
}

void BlocksGameFixture::StartGame(const std::string& tuning) {
  Host(Vornek::Quintar::UI::BlocksScene::SCENE_NAME, tuning);
  Load();
  // Checked in this order because Game() reads through both the entry point and its game without a
  // test of its own.
  ASSERT_NE(Engine::GameObject::FindObjectOfType<BlocksEntryPoint>(), nullptr);
  ASSERT_TRUE(Engine::GameObject::FindObjectOfType<BlocksEntryPoint>()->Game()) << "the game did not build";
}

BlocksGameEntity& BlocksGameFixture::Game() const {
  // Looked up anew at each call, so a test that hosts several games in turn gets the current one.
  return *Engine::GameObject::FindObjectOfType<BlocksEntryPoint>()->Game();
}

void BlocksGameFixture::SetField(const std::vector<std::string>& rows) {
  const auto& configs = Game().Assets().gameConfig->blockConfigs;
  auto* fieldView = M().fieldView.Get();
  for (int y = 0; y < FIELD_HEIGHT; ++y) {
    for (int x = 0; x < FIELD_WIDTH; ++x) {
      // The rows are written top first but y counts from the bottom, so y = 0 reads rows[7] and y
      // = 7 reads rows[0].
      const char c = rows[static_cast<size_t>(FIELD_HEIGHT - 1 - y)][static_cast<size_t>(x)];
      // Any character other than '#' and 'D' gives config 0, the empty block. The content must
      // hold the configs 0, 1 and 7.
      const BlockConfig& config = *FindBlockConfig(configs, c == '#' ? 1 : c == 'D' ? 7 : 0);
      M().field->SetBlock({x, y}, config.GetData());
      // The model and the view are set separately; without this line the field would show its old
      // pictures.
      fieldView->BlockAt({x, y})->SetSprite(config.sprite);
    }
  }
}

std::vector<std::string> BlocksGameFixture::FieldRows() const {
  std::vector<std::string> rows;
  for (int y = FIELD_HEIGHT - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < FIELD_WIDTH; ++x) {
      const BlockData& b = M().field->Block(x, y);
      // Colours are lost here: a block that is neither empty nor a diamond reads as '#', whatever
      // its config.
      row += b.type == BlockType::Empty ? '.' : b.type == BlockType::Diamond ? 'D' : '#';
    }
    rows.push_back(row);
  }
  return rows;
}

FigureDataPtr BlocksGameFixture::Figure(const std::string& name, int32_t colourId) const {
  const auto& content = *Game().Assets().gameConfig;
  for (const auto& config : content.figureConfigs) {
    if (config.figureName != name) continue;
    auto figure = FigureData::FromConfig(config);
    // Painted before it is shared, since the shared figure is const. The content's config is left
    // as it was.
    figure.Paint(FindBlockConfig(content.blockConfigs, colourId)->GetData());
    return std::make_shared<const FigureData>(std::move(figure));
  }
  ADD_FAILURE() << "no figure " << name;
  return nullptr;
}

FigureDataPtr BlocksGameFixture::Give(int slot, const std::string& name, int32_t colourId) {
  auto figure = Figure(name, colourId);
  M().onSpawnNewFigure->Notify(figure, slot);
  return figure;
}

FigureView& BlocksGameFixture::SlotView(int slot) const {
  auto* panel = Engine::GameObject::FindObjectOfType<FigurePanelView>();
  return *panel->FigureViews()[static_cast<size_t>(slot)].Get();
}

BonusDataPtr BlocksGameFixture::GiveBonus(int slot, BonusType type) {
  // Takes the first bonus config of the type; the content has to hold one, as the result is used
  // unchecked.
  const BonusConfig* config = FirstOfType(Game().Assets().gameConfig->bonusConfigs, type);
  auto bonus = std::make_shared<const BonusData>(config->GetData());
  M().onSpawnNewBonus->Notify(bonus, slot);
  return bonus;
}

BonusView& BlocksGameFixture::SlotBonusView(int slot) const {
  auto* panel = Engine::GameObject::FindObjectOfType<FigurePanelView>();
  return *panel->BonusViews()[static_cast<size_t>(slot)].Get();
}

void BlocksGameFixture::PressAndMove(const std::optional<BlocksAutoPlayer::PointerPath>& path) {
  // The path is empty when the slot has nothing to drag, for example after its figure was placed.
  ASSERT_TRUE(path) << "the slot shows nothing to drag";
  Engine::UI::EventSystem::PointerPressed(path->press);
  // Kept so that Release() lets go exactly where the drag ended.
  _pointer = path->release;
  Engine::UI::EventSystem::PointerMoved(_pointer);
}

void BlocksGameFixture::Hold(int slot, CellPos origin) {
  PressAndMove(BlocksAutoPlayer::PathOf(Game(), {slot, origin}));
}

void BlocksGameFixture::HoldBonus(int slot, CellPos cell) {
  // The third value, true, asks for the path of the slot's bonus instead of its figure.
  PressAndMove(BlocksAutoPlayer::PathOf(Game(), {slot, cell, true}));
}

void BlocksGameFixture::DropBonus(int slot, CellPos cell) {
  HoldBonus(slot, cell);
  Release();
}

// Uses the last point of PressAndMove. A test that moves the pointer itself must also release it
// itself.
void BlocksGameFixture::Release() { Engine::UI::EventSystem::PointerReleased(_pointer); }

void BlocksGameFixture::Drop(int slot, CellPos origin) {
  Hold(slot, origin);
  Release();
}

}  // namespace BlocksGameTests

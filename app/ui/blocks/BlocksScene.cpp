/*
 * Builds the block puzzle's scene in code and wires it to its entry point. Register loads the
 * content once and stores it, with the theme, in the scene's builder, which calls Build on each
 * load. Build makes the camera, field and figure panel as world objects and the HUD and pop-ups on
 * a canvas, then stores pointers to them in the entry point's scene context. Pieces needed
 * repeatedly, such as blocks, debris, effects and pop-ups, are passed as templates: functions that
 * create a fresh instance under a given parent. Missing content does not stop the build, but
 * leaves the sounds and configuration unset.
 */
#include "app/ui/blocks/BlocksScene.h"

#include <memory>

#include "app/games/blocks/game/BlocksContentAsset.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/view/ClearFieldAnimationView.h"
#include "app/games/blocks/view/DestroyedBlockView.h"
#include "app/games/host/GameOverTimerView.h"
#include "app/profile/settings/SettingsAssets.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/sprites/WorldText.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI::BlocksScene {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::Vector2;
using Engine::Vector3;
using Framework::ViewTemplate;
using namespace Vornek::Quintar::Blocks;

// World layout (units): the camera shows 16 high, the field's cells stand 1 apart.
constexpr float CAMERA_SIZE = 8;
// Cells stand 1 apart, so eight columns run from x = -3.5 to 3.5 and are centred on the screen,
// while eight rows run from y = -1.6 to 5.4. That leaves the lower part of the 16-unit view to the
// panel.
const Vector3 FIELD_ORIGIN{-3.5f, -1.6f, 0};  // the centre of cell (0, 0)
constexpr float PANEL_Y = -5.9f;
constexpr float SLOT_SPACING = 3.0f;
constexpr float BONUS_NAME_Y = -0.85f;  // below the icon, in the bonus's own units
// At half scale 5.6 becomes 2.8 world units, just under the slot spacing of 3, so the hit boxes of
// neighbouring figures do not overlap.
constexpr float SLOT_HIT_SIZE = 5.6f;   // local units at the slot's half scale
// Sorting layers: the board, the field's cells, the panel's items, debris.
constexpr int BOARD_LAYER = 0, FIELD_LAYER = 1, PANEL_LAYER = 2, DEBRIS_LAYER = 3;

// The position is local to the parent, so a child of the field is placed in cell units counted
// from cell (0, 0).
GameObject& Child(std::string name, GameObject* parent, Vector3 localPosition = {}) {
  auto& object = *GameObject::Create(std::move(name), parent).Get();
  Engine::Transform::Of(object).SetLocalPosition(localPosition);
  return object;
}

Engine::SpriteRenderer& Renderer(GameObject& object, int layer, int order, Color colour = {}) {
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->SetSortingLayer(layer);
  renderer->SetSortingOrder(order);
  renderer->SetColor(colour);
  return *renderer;
}

// A cell or figure block: its picture, the placement preview above it, the bonus preview
// above that. `previewColour` is how the preview (and a see-through figure) is tinted.
ViewTemplate BlockTemplate(int layer, Color previewColour) {
  // The layer and colour are captured by value because the function runs long after BlockTemplate
  // has returned. The three renderers share one sorting layer and are stacked by orders 0, 1 and
  // 2.
  return {"BlockView", [layer, previewColour](GameObject& parent) {
            auto& root = Child("Block", &parent);
            auto* view = root.AddComponent<BlockView>();
            view->spriteRenderer = &Renderer(root, layer, 0);
            view->previewSpriteRenderer = &Renderer(Child("Preview", &root), layer, 1, previewColour);
            view->bonusPreviewSpriteRenderer = &Renderer(Child("BonusPreview", &root), layer, 2, {1, 1, 1, 0.8f});
            // The instance is returned inactive, so it stays unseen until its user has set it up
            // and activates it.
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

ViewTemplate DebrisTemplate() {
  return {"DestroyedBlockView", [](GameObject& parent) {
            auto& root = Child("Debris", &parent);
            auto* view = root.AddComponent<DestroyedBlockView>();
            view->spriteRenderer = &Renderer(root, DEBRIS_LAYER, 0);
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

// A bonus's effect: one picture above the debris (the rules move and destroy it).
ViewTemplate EffectTemplate(std::string name, std::string sprite, float scale) {
  // The name serves twice, as the template's name and as the name of each object made from it.
  return {name, [name, sprite, scale](GameObject& parent) {
            auto& root = Child(name, &parent);
            // Debris uses the same layer at order 0, so order 1 keeps the effect above it.
            Renderer(root, DEBRIS_LAYER, 1).SetSprite(sprite);
            Engine::Transform::Of(root).SetLocalScale({scale, scale, 1});
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

ViewTemplate ClearFieldTemplate() {
  // Unlike the other templates here, this one returns its object active. It carries just the
  // animation component and has no picture of its own.
  return {"ClearFieldAnimationView", [](GameObject& parent) {
            auto& root = *GameObject::Create("ClearFieldAnimation", &parent).Get();
            root.AddComponent<ClearFieldAnimationView>();
            return GameObjectHandle(&root);
          }};
}

// Takes the same anchor and size rules as the canvas parts of a scene: with anchors (0, 0) and (1,
// 1) and size 0 the object covers its parent exactly.
Engine::UI::RectTransform& Rect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                                Vector2 position = {}) {
  auto& rect = Engine::UI::RectTransform::Of(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// A bold label over the whole of its parent, offset by `y` pixels; a shadow is drawn first.
Engine::UI::Text& PopupLabel(GameObject& parent, std::string name, float fontSize, Color colour, float y = 0) {
  auto& text = *GameObject::Create(std::move(name), &parent).Get();
  Rect(text, {0, 0}, {1, 1}, {0, 0}, {0, y});
  auto* label = text.AddComponent<Engine::UI::Text>();
  label->SetFontSize(fontSize);
  label->SetFontStyle(Engine::UI::Text::FontStyle::Bold);
  label->SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
  label->SetColor(colour);
  // Labels never take touches, so a pop-up's text cannot block the figures or buttons under it.
  label->SetRaycastTarget(false);
  return *label;
}

// Both anchors are the parent's lower left corner, so a pop-up's position is measured from there.
// The canvas group lets touches pass through the whole pop-up, because play goes on underneath
// while it shows.
GameObject& PopupRoot(GameObject& parent, float height) {
  auto& root = *GameObject::Create("Popup", &parent).Get();
  Rect(root, {0, 0}, {0, 0}, {900, height});
  root.AddComponent<Engine::UI::CanvasGroup>()->SetBlocksRaycasts(false);
  return root;
}

const Color SHADOW{0, 0, 0, 0.55f};

// A score or combo pop-up: two lines that grow in, stay and shrink away.
ViewTemplate DoublePopupTemplate(float fontSize, Color colour, float showTime) {
  // The captures are copies, as the template outlives this call. Sizes follow from the font: at 80
  // the root is 240 high, the second line uses 48, and the lines sit 36 above and 36 below the
  // middle.
  return {"DoublePopupScreenItemView", [=](GameObject& parent) {
            auto& root = PopupRoot(parent, fontSize * 3);
            auto* animation = root.AddComponent<DoublePopupAnimationView>();
            animation->animationTargetTransform = &Engine::UI::RectTransform::Of(root);
            animation->showTime = showTime;
            auto* view = root.AddComponent<DoublePopupScreenItemView>();
            view->popupAnimation = animation;
            const float second = fontSize * 0.6f, gap = fontSize * 0.45f;
            // Each shadow is created before its text so that the text is drawn over it. It sits 4
            // pixels lower for the first line and 3 for the smaller second one.
            view->messageText1Shadow = &PopupLabel(root, "Message1Shadow", fontSize, SHADOW, gap - 4);
            view->messageText1 = &PopupLabel(root, "Message1", fontSize, colour, gap);
            view->messageText2Shadow = &PopupLabel(root, "Message2Shadow", second, SHADOW, -gap - 3);
            view->messageText2 = &PopupLabel(root, "Message2", second, {1, 1, 1, 1}, -gap);
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

// A message of the field clear: it appears and stays for its show time.
ViewTemplate ClearFieldPopupTemplate(float fontSize, Color colour) {
  return {"PopUpAnimationElementView", [=](GameObject& parent) {
            auto& root = PopupRoot(parent, fontSize * 2);
            auto* animation = root.AddComponent<PopUpAnimationView>();
            animation->animationTargetTransform = &Engine::UI::RectTransform::Of(root);
            auto* view = root.AddComponent<PopUpAnimationElementView>();
            view->popupAnimation = animation;
            // Both labels go into one list, shadow first, so the view can give them the same
            // message.
            view->messageTexts = {&PopupLabel(root, "MessageShadow", fontSize, SHADOW, -4),
                                  &PopupLabel(root, "Message", fontSize, colour)};
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

// Works for any screen type with the members popupViewsRoot and popupViewTemplate. The screen
// covers the canvas and serves as the parent for the pop-ups made from the template.
template <class Screen>
Screen& PopupScreen(GameObject& canvas, std::string name, ViewTemplate popup) {
  auto& object = *GameObject::Create(std::move(name), &canvas).Get();
  auto& rect = Rect(object, {0, 0}, {1, 1}, {0, 0});
  auto* screen = object.AddComponent<Screen>();
  screen->popupViewsRoot = &rect;
  screen->popupViewTemplate = std::move(popup);
  return *screen;
}

// Combo mode: a warm band under the top bar with its word.
ComboScreenView& ComboScreen(GameObject& canvas, const Theme& theme) {
  auto& root = *GameObject::Create("ComboScreenView", &canvas).Get();
  Rect(root, {0, 0}, {1, 1}, {0, 0});
  auto* view = root.AddComponent<ComboScreenView>();
  // Offset of the top bar's lower edge from the top of the canvas, negative because y points up.
  // The band is 56 high and centred 28 below this, so its upper edge touches the bar. With a
  // button height of 100 and a spacing of 16, the band would cover 132 to 188 below the top.
  const float top = -(theme.sizes.buttonHeight + 2 * theme.spacing.medium);
  auto& band = *GameObject::Create("ComboBg", &root).Get();
  auto& bandRect = Rect(band, {0, 1}, {1, 1}, {0, 56}, {0, top - 28});
  (void)bandRect;
  auto* image = band.AddComponent<Engine::UI::Image>();
  image->SetColor({0.95f, 0.45f, 0.1f, 0.85f});
  image->SetRaycastTarget(false);
  auto& flame = *GameObject::Create("ComboFlame", &root).Get();
  // The word has the same rectangle as the band but is its sibling, not its child, so the view can
  // switch the two separately. Being created later, it is drawn above the band.
  Rect(flame, {0, 1}, {1, 1}, {0, 56}, {0, top - 28});
  PopupLabel(flame, "Word", 40, {1, 0.95f, 0.6f, 1}).SetText("COMBO MODE");
  view->comboBg = &band;
  view->comboFlame = &flame;
  band.SetActive(false);
  flame.SetActive(false);
  return *view;
}

// The scripted first game's end screen: the real game's length and the button that starts it.
TutorialScreenView& TutorialScreen(GameObject& canvas, const Theme& theme) {
  auto& root = UiBuild::Backdrop("TutorialScreenView", canvas, theme);
  auto* view = root.AddComponent<TutorialScreenView>();
  auto& card = UiBuild::Card("Content", root, theme);
  UiBuild::Label("Title", card, "Well done!", UiBuild::TextStyle::Heading, theme);
  UiBuild::Label("Message", card, "Now the real game. You have", UiBuild::TextStyle::Body, theme);
  // Starts empty: the text is the game's length, which the view fills in through timerTexts.
  view->timerTexts.push_back(&UiBuild::Label("Duration", card, "", UiBuild::TextStyle::Title, theme));
  view->button = &UiBuild::Button("TutorialContinueButton", card, "Play", theme);
  // Called after the labels and the button have been added, so the card is fitted to its full
  // content.
  UiBuild::FitCard(card);
  root.SetActive(false);
  return *view;
}

// The hand of the scripted first game: it glides from the middle slot to the hole at (3, 3).
GameObject& TutorialHand(GameObject& root) {
  auto& hand = Child("TutorialHand", &root, {0, PANEL_Y, -2});
  Renderer(hand, DEBRIS_LAYER, 5).SetSprite("tutorial_hand");
  // This works out as (0, 1.9, -2), the middle of the board, where cells 3 and 4 meet in both
  // directions. The hand therefore rises 7.8 units from the panel on each pass.
  const Vector3 hole = FIELD_ORIGIN + Vector3{3.5f, 3.5f, -2};
  Engine::Tween::Move(Engine::Transform::Of(hand), hole, 1.2)
      .SetEase(Engine::Tween::Ease::InOutSine)
      .SetLoops(-1)
      .SetTarget(&hand);
  // The hand is hidden until the tutorial shows it, although its tween has already been created.
  hand.SetActive(false);
  return hand;
}

// Builds one anchor per slot and puts both a figure view and a bonus view on it, so a slot can
// offer either. The view's arrays are filled by slot number and must have room for PANEL_SLOTS
// entries.
FigurePanelView& Panel(GameObject& root) {
  auto& panelObject = Child("FigurePanel", &root, {0, PANEL_Y, 0});
  auto* panel = panelObject.AddComponent<FigurePanelView>();
  for (int slot = 0; slot < PANEL_SLOTS; ++slot) {
    // Slots 0, 1 and 2 land at x = -3, 0 and 3. Subtracting 1 centres the row for three slots, so
    // another count would need another offset.
    auto& anchor = Child("Slot" + std::to_string(slot), &panelObject, {(static_cast<float>(slot) - 1) * SLOT_SPACING, 0, 0});
    panel->positions[static_cast<size_t>(slot)] = &anchor;

    auto& figureObject = Child("FigureView", &anchor);
    Engine::Transform::Of(figureObject).SetLocalScale({FigureView::NORMAL_STATE_SCALE, FigureView::NORMAL_STATE_SCALE, 1});
    figureObject.AddComponent<Engine::BoxCollider2D>()->SetSize({SLOT_HIT_SIZE, SLOT_HIT_SIZE});
    auto* figure = figureObject.AddComponent<FigureView>();
    // The preview tint is fainter here, at 0.3, than the 0.65 used on the field.
    figure->blockViewTemplate = BlockTemplate(PANEL_LAYER, {1, 1, 1, 0.3f});
    figure->blocksRoot = &Child("Blocks", &figureObject);
    panel->figureViews[static_cast<size_t>(slot)] = figure;

    auto& bonusObject = Child("BonusView", &anchor);
    bonusObject.AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
    auto* bonus = bonusObject.AddComponent<BonusView>();
    bonus->spriteRenderer = &Renderer(bonusObject, PANEL_LAYER, 0);
    auto* name = Child("BonusName", &bonusObject, {0, BONUS_NAME_Y, 0}).AddComponent<Engine::WorldText>();
    name->SetFontSize(0.24f);
    name->SetBold(true);
    name->SetColor({1, 1, 1, 0.9f});
    name->SetSortingLayer(PANEL_LAYER);
    name->SetSortingOrder(1);
    bonus->bonusName = name;
    // The scale also applies to the name below the icon: its offset of -0.85 becomes -1.36 world
    // units and its font size 0.24 becomes 0.384.
    Engine::Transform::Of(bonusObject).SetLocalScale({1.6f, 1.6f, 1});
    panel->bonusViews[static_cast<size_t>(slot)] = bonus;
  }
  return *panel;
}

void Build(const std::shared_ptr<const BlocksContentAsset>& content, const Theme& theme) {
  // Content is null when loading failed. The scene is still built, but the content's sprites are
  // not registered.
  if (content) content->RegisterSprites();
  auto& root = *GameObject::Create("BlocksGame").Get();

  auto& cameraObject = Child("MainCamera", &root, {0, 0, -10});
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(CAMERA_SIZE);
  camera->SetBackgroundColor({0.07f, 0.09f, 0.17f, 1});

  auto& fieldObject = Child("Field", &root, FIELD_ORIGIN);
  // (3.5, 3.5) is the middle of an 8 x 8 grid whose first cell centre is the field's origin. A
  // scale of 8.5 leaves a margin of 0.25 around the cells, and z = 0.1 puts the board slightly
  // behind them.
  auto& board = Child("Board", &fieldObject, {3.5f, 3.5f, 0.1f});
  Renderer(board, BOARD_LAYER, 0).SetSprite("field_board");
  Engine::Transform::Of(board).SetLocalScale({8.5f, 8.5f, 1});
  auto* fieldView = fieldObject.AddComponent<FieldView>();
  fieldView->blockViewTemplate = BlockTemplate(FIELD_LAYER, {1, 1, 1, 0.65f});
  fieldView->blocksRoot = &Child("Blocks", &fieldObject);

  auto& panel = Panel(root);
  auto& debrisRoot = Child("DestroyedBlocks", &root);

  // The canvas is a root of its own (the host's screens draw above it); it goes with the scene.
  auto& canvas = GameScreenTemplates::GameCanvas("BlocksCanvas");
  auto& hud = GameScreenTemplates::BuildHud(canvas, theme);

  auto* entry = root.AddComponent<BlocksEntryPoint>();
  entry->targetOrientation = Engine::UI::ScreenOrientation::Portrait;
  entry->pauseScorePenaltySettings = {1, 100};
  entry->gameInfoScreenView = &hud;
  // The length comes from the tuning (the game replaces it before play begins).
  entry->gameOverTimerView = Child("GameOverTimer", &root).AddComponent<Games::GameOverTimerView>();

  // A reference into the entry point, so the assignments below fill its own context and not a
  // copy.
  SceneContext& scene = entry->sceneContext;
  scene.camera = camera;
  scene.canvas = &canvas;
  scene.fieldView = fieldView;
  scene.figurePanelView = &panel;
  scene.destroyedBlocksRoot = &debrisRoot;
  scene.destroyedBlockTemplate = DebrisTemplate();
  scene.comboScreenView = &ComboScreen(canvas, theme);
  scene.scorePopupScreenView =
      &PopupScreen<DoublePopupScreenView>(canvas, "ScorePopups", DoublePopupTemplate(80, {1, 1, 1, 1}, 0.5f));
  scene.moreScorePopupScreenView = &PopupScreen<DoublePopupScreenView>(
      canvas, "MoreScorePopups", DoublePopupTemplate(80, {1, 0.85f, 0.3f, 1}, 0.7f));
  scene.comboPopupScreenView =
      &PopupScreen<DoublePopupScreenView>(canvas, "ComboPopups", DoublePopupTemplate(96, {1, 0.5f, 0.3f, 1}, 0.7f));
  scene.popUpAnimationScreenView = &PopupScreen<PopUpAnimationScreenView>(
      canvas, "ClearFieldPopups", ClearFieldPopupTemplate(72, {1, 0.9f, 0.5f, 1}));
  scene.deathPopupScreen = &GameScreenTemplates::BuildTextPopups(canvas, "DeathPopups", 110, {1, 0.4f, 0.4f, 1}, 3.0f);
  scene.clearFieldAnimationView = ClearFieldTemplate();
  scene.tutorialScreenView = &TutorialScreen(canvas, theme);
  scene.tutorialView = &TutorialHand(root);
  // The HUD may come without a time label. In that case no panel is made and timerPanel keeps its
  // initial value.
  if (auto* time = hud.gameOverTimerText.Get()) {
    // The HUD shows its time label whenever the time changes: the tutorial hides a panel around it.
    auto& label = time->gameObject();
    // The panel is created under the label's current parent and stretched over all of it before
    // the label moves in. The label's anchors then refer to an area of the same size, so it stays
    // where it was. This panel hides the figure panel of the same name inside the block.
    auto& panel = *GameObject::Create("TimerPanel", label.Parent()).Get();
    Rect(panel, {0, 0}, {1, 1}, {0, 0});
    label.SetParent(&panel);
    scene.timerPanel = &panel;
  }
  if (auto* pause = hud.pauseButton.Get()) scene.pauseButton = &pause->gameObject();

  AssetsContext& assets = entry->assetsContext;
  if (content) {
    assets.soundsContent = content->soundsContent;
    // The configuration is copied into a shared constant object of its own, so the game can hold
    // it independently of the content asset.
    assets.gameConfig = std::make_shared<const GameConfig>(content->gameConfig);
  }
  // The effects are named by sprite key and do not depend on the content, so they are set even
  // when loading failed.
  assets.rocket = EffectTemplate("Rocket", "bonus_rocket", 1.4f);
  assets.ufo = EffectTemplate("Ufo", "bonus_ufo", 1.4f);
  assets.explosion = EffectTemplate("Explosion", "effect_explosion", 1.3f);
}

}  // namespace

// Loading happens once, at registration, and later scene loads reuse the result. A
// SettingsAssetError is logged and leaves the content null, and the scene is registered all the
// same. An exception of another type passes on to the caller, and the scene is then not
// registered.
void Register(const std::filesystem::path& assetsDir, const Theme& theme) {
  std::shared_ptr<const BlocksContentAsset> content;
  try {
    content = std::make_shared<const BlocksContentAsset>(BlocksContentAsset::Load(assetsDir));
  } catch (const SettingsAssetError& e) {
    Debug::LogError(e.what());
  }
  Engine::SceneManager::RegisterScene(SCENE_NAME, [content, theme](Engine::Scene) { Build(content, theme); });
}

}  // namespace Vornek::Quintar::UI::BlocksScene

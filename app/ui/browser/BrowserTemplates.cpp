/*
 * Stores a template whose function builds the browser screen and gives the view the page rectangle
 * under the title bar.
 */
#include "app/ui/browser/BrowserTemplates.h"

#include "app/ui/browser/InAppBrowserScreenView.h"
#include "app/ui/theme/UiBuild.h"

namespace Vornek::Quintar::UI::BrowserTemplates {

void AddTo(ScreenViewsContent& views, const Theme& theme) {
  // The theme is copied into the function, which can run after the caller's theme is gone.
  views.inAppBrowserScreenView = {
      "InAppBrowserScreenView", [theme](Engine::GameObject& parent) {
        auto& root = UiBuild::ColorPanel("InAppBrowserScreenView", parent, theme.colors.background);
        auto* view = root.AddComponent<InAppBrowserScreenView>();
        auto& bar = UiBuild::ColorPanel("TitleBar", root, theme.colors.primary);
        auto& barRect = Engine::UI::RectTransform::Of(bar);
        barRect.SetAnchors({0, 1}, {1, 1});
        // Pivot and anchors both sit on the top edge, so the 160 units of height hang down from
        // it.
        barRect.SetPivot({0.5f, 1});
        barRect.SetSizeDelta({0, TITLE_BAR_HEIGHT});
        auto& title =
            UiBuild::Label("Title", bar, "Secure checkout", UiBuild::TextStyle::Heading, theme, 1000, TITLE_BAR_HEIGHT);
        title.SetColor(theme.colors.onPrimary);
        auto& page = UiBuild::ColorPanel("Page", root, theme.colors.surface);
        auto& pageRect = Engine::UI::RectTransform::Of(page);
        // Lowers the page's top edge by the bar's height.
        pageRect.SetOffsetMax({0, -TITLE_BAR_HEIGHT});
        UiBuild::Spinner(page, theme.colors.primary, 0);
        view->referenceRectTransform = &pageRect;
        return Engine::GameObjectHandle(&root);
      }};
}

}  // namespace Vornek::Quintar::UI::BrowserTemplates

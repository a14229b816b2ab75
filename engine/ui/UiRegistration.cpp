#include "engine/ui/UiRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WorldText.h"

namespace velmo {

void RegisterUiTypes(TypeRegistry& types) {
    types.Register<Font>("Font");
    types.Register<RectTransform>("RectTransform");
    types.Register<Canvas>("Canvas");
    types.Register<CanvasGroup>("CanvasGroup");
    types.Register<Image>("Image");
    types.Register<Mask>("Mask");
    types.Register<TextLabel>("TextLabel");
    types.Register<WorldText>("WorldText");
    types.Register<LayoutElement>("LayoutElement");
    types.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.Register<GridLayoutGroup>("GridLayoutGroup");
    types.Register<ContentSizeFitter>("ContentSizeFitter");
    types.Register<EventSystem>("EventSystem");
    types.Register<StandaloneInputModule>("StandaloneInputModule");
    types.Register<EventTrigger>("EventTrigger");
    types.Register<Selectable>("Selectable");
    types.Register<Button>("Button");
    types.Register<Slider>("Slider");
    types.Register<Scrollbar>("Scrollbar");

    OperationRegistry& ops = types.Operations();
    ops.Add("SetText", &TextLabel::SetText);
    ops.Add("SetMaxVisibleCharacters", &TextLabel::SetMaxVisibleCharacters);
    ops.Add("SetAlpha", &Graphic::SetAlpha);
    ops.Add("SetFillAmount", &Image::SetFillAmount);
    ops.Add("SetNativeSize", &Image::SetNativeSize);
    ops.Add("SetAlpha", &CanvasGroup::SetAlpha);
    ops.Add("SetInteractable", &CanvasGroup::SetInteractable);
    ops.Add("SetInteractable", &Selectable::SetInteractable);
    ops.Add("Select", &Selectable::Select);
    ops.Add("Press", &Button::Press);
    ops.Add("SetValue", &Slider::SetValue);
    ops.Add("SetValue", &Scrollbar::SetValue);
}

} // namespace velmo

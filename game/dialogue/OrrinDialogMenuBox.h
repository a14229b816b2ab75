#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/text/TypeWriterGlyphexUI.h"

#include <functional>
#include <string>
#include <vector>

namespace velmo {

// The choice box: one option shown at a time, typed out, markers for how many there are; Left and Right
// cycle with wrap-around, Confirm completes the typing or picks. The first one is the instance.
class OrrinDialogMenuBox : public Component {
public:
    static constexpr float MIN_DISTANCE_FROM_EDGE_X = 15;
    static constexpr float MIN_DISTANCE_FROM_EDGE_Y = 25;
    static constexpr const char* SCROLL_SOUND = "event:/SFX/Generic/SFX_Interact_Scroll";

    Ref<TextLabel> hiddenText;
    Ref<TypeWriterGlyphexUI> typeWriter;
    Ref<Image> arrowLeft;
    Ref<Image> arrowRight;
    std::vector<Ref<Image>> optionMarkerList;
    Ref<RectTransform> dialogPanel;
    Ref<RectTransform> pointer;
    int indexSelected = 0;
    int indexSelectedPrevious = 0;
    std::vector<std::string> optionDisplayTextList;
    std::vector<std::function<void()>> optionTargetActionList;
    float delayAnimateIn = 0.5f;
    bool inTransition = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("hiddenText", hiddenText);
        v("typeWriter", typeWriter);
        v("arrowLeft", arrowLeft);
        v("arrowRight", arrowRight);
        v("optionMarkerList", optionMarkerList);
        v("dialogPanel", dialogPanel);
        v("pointer", pointer);
        v("delayAnimateIn", delayAnimateIn);
    }

    static OrrinDialogMenuBox* Instance() { return instance_.Get(); }
    bool IsShown() const;
    int NumOption() const { return static_cast<int>(optionDisplayTextList.size()); }
    // Out-of-range indices are refused.
    void SetIndexSelected(int index);

    void Show(Vec2 position, bool worldPosition, bool showPointer);
    // False (with a warning) when there is no marker left for it.
    bool AddOption(std::string text, std::function<void()> action);
    void Hide();
    void Clear();
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine AnimateIn();
    void Place();

    static inline Ref<OrrinDialogMenuBox> instance_;
};

} // namespace velmo

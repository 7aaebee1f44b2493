/*
 * Runs the bubble through growth, typing and shrinking. Setup stores the text and size, Show grows
 * the frame, and the end of that growth starts the TypeText routine. Hide stops typing and ends in
 * OnHide. Growth and shrink share _currentTween, and _currentCoroutine holds the typing routine,
 * so a new start first ends the old one.
 */
#include "UI/Tutorial/TextBubble.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Wait.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

/// One character of a UTF-8 text: where it ends and how many UTF-16 units it takes.
struct TypedCharacter {
    // Byte offset just past the character, so substr(0, End) never cuts it.
    std::size_t End;
    int Units;
};

/// The characters of `text` in order. A byte that starts no valid sequence counts as a character
/// of its own, so a damaged text is still typed to its end.
std::vector<TypedCharacter> CharactersOf(const std::string& text) {
    std::vector<TypedCharacter> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        // The lead byte gives the length: F0-F7 is 4, E0-EF is 3, C0-DF is 2, and anything else,
        // stray continuation bytes included, is 1.
        if (lead >= 0xF0 && lead <= 0xF7) length = 4;
        else if (lead >= 0xE0) length = lead <= 0xEF ? 3 : 1;
        else if (lead >= 0xC0) length = 2;
        // A sequence cut off by the end of the text ends at text.size() instead of running past
        // it.
        at = std::min(text.size(), at + length);
        characters.push_back({at, length == 4 ? 2 : 1});
    }
    return characters;
}

} // namespace

void TextBubble::SetReferences(engine::Button* button, engine::Text* label) {
    _button = button ? button->GetWeakAs<engine::Button>() : engine::Weak<engine::Button>{};
    _label = label ? label->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void TextBubble::OnCreate() {
    _holder = engine::RectTransform::Of(GetGameObject()).GetWeakAs<engine::RectTransform>();
    if (engine::Button* button = _button.Get()) button->AddListener([this] { Hide(false); });
    // This also raises OnHide, so a listener subscribed before creation hears one hide that no
    // Show preceded.
    Hide(true);
}

void TextBubble::Setup(float width, float height, std::string text, engine::Vector2 position, TextBubbleAnchors anchor,
                       bool showButton) {
    _showButton = showButton;
    const auto index = static_cast<std::size_t>(anchor);
    // An enum value outside the table falls back to entry 0, so at() does not throw. UP_MIDDLE is
    // 3 and gives the pivot (0.5, 1).
    if (engine::RectTransform* holder = Holder()) holder->SetPivot(anchors.at(index < anchors.size() ? index : 0));
    _text = std::move(text);
    _width = width;
    _height = height;
    GetGameObject().GetTransform().SetLocalPosition(position);
    if (engine::Button* button = _button.Get()) button->GetGameObject().SetActive(false);
    SetLabel({});
}

void TextBubble::Show() {
    // Growth and shrink both set the frame size, so the running one must end before another
    // starts.
    _currentTween.Kill();
    _currentTween = EngineRef()
                        .Tweens()
                        .Number(0, 1, _showDuration, [this](float v) { SetFrameScale(std::clamp(v, 0.0f, 1.0f)); })
                        .SetUnscaled()
                        .SetLink(*this)
                        .OnComplete([this] {
                            StartTypeText();
                            // The button appears as typing begins, not when it ends, so the player
                            // can dismiss a half-typed text.
                            if (engine::Button* button = _button.Get()) button->GetGameObject().SetActive(_showButton);
                        });
}

void TextBubble::Hide(bool instant) {
    // Typing must stop before the label is cleared, or its next step would fill the label again.
    StopTyping();
    if (engine::Button* button = _button.Get()) button->GetGameObject().SetActive(false);
    _currentTween.Kill();
    SetLabel({});
    if (instant) {
        SetFrameScale(0);
        _onHide.Invoke();
        return;
    }
    _currentTween = EngineRef()
                        .Tweens()
                        .Number(0, 1, _showDuration, [this](float v) { SetFrameScale(1 - std::clamp(v, 0.0f, 1.0f)); })
                        .SetUnscaled()
                        .SetLink(*this)
                        .OnComplete([this] { _onHide.Invoke(); });
}

void TextBubble::StartTypeText() {
    StopTyping();
    _currentCoroutine = StartRoutine(TypeText());
}

// The id stays set after the routine ends by itself, so the scheduler has to be asked as well.
bool TextBubble::IsTyping() const { return _currentCoroutine && EngineRef().Routines().IsRunning(*_currentCoroutine); }

engine::Routine TextBubble::TypeText() {
    SetLabel({});
    const std::string text = _text; // a later Setup does not change the text being typed
    std::size_t shown = 0;
    // For "a" followed by a 4-byte character, the ends are 1 and 5 and the units 1 and 2: the
    // label shows "a" twice, then both, over three waits.
    for (const TypedCharacter& character : CharactersOf(text)) {
        for (int unit = 1; unit <= character.Units; ++unit) {
            // Half of a character cannot be shown in UTF-8: its first unit shows the prefix so far.
            if (unit == character.Units) shown = character.End;
            SetLabel(text.substr(0, shown));
            co_await engine::Wait::RealSeconds(_typingSpeed);
        }
    }
}

void TextBubble::StopTyping() {
    if (_currentCoroutine) StopRoutine(*_currentCoroutine);
    _currentCoroutine.reset();
}

engine::RectTransform* TextBubble::Holder() {
    // Setup may run before OnCreate, so the rectangle is fetched on first need.
    if (!_holder) _holder = engine::RectTransform::Of(GetGameObject()).GetWeakAs<engine::RectTransform>();
    return _holder.Get();
}

void TextBubble::SetFrameScale(float scale) {
    // At the default 700 by 250, a scale of 0.5 gives 350 by 125.
    if (engine::RectTransform* holder = Holder()) holder->SetSize({_width * scale, _height * scale});
}

void TextBubble::SetLabel(std::string text) {
    if (engine::Text* label = _label.Get()) label->SetText(std::move(text));
}

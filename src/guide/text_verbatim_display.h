#pragma once
// TextVerbatimDisplay: types a label out one character at a time, like a
// typewriter: at most one character a frame, each once 0.05 s of frame time
// have gathered since the last. A character is a whole UTF-8 code point.
// Hiding the object pauses the typing; showing it goes on where it was.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class TextVerbatimDisplay : public engine::Component {
    ENGINE_COMPONENT(TextVerbatimDisplay)

public:
    // Types the label's text from its first character. A label that still
    // holds only what this typewriter typed (a start while typing, or after
    // it finished) is typed again whole, from the text it was given.
    void PlayTextAnimation();

    engine::Ref<engine::Text> m_textObject;  // set in the scene
    std::string m_fullText;
    float m_charInterval = 0.05f;
    float m_timer = 0;
    int m_charIndex = 0;  // byte offset of the next character in m_fullText
    bool m_isPlaying = false;
    std::string m_shownText;

protected:
    void Update() override;
};

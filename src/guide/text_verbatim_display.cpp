#include "guide/text_verbatim_display.h"

#include "engine/core/time.h"

namespace {

constexpr float kCharInterval = 0.05f;

// Bytes of the code point starting at `at`; a broken sequence counts its
// first byte alone, so typing never stalls or reads past the end.
size_t CodePointLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return length;
}

}  // namespace

void TextVerbatimDisplay::PlayTextAnimation() {
    engine::Text* label = m_textObject.Get();
    const std::string current = label ? label->GetText() : std::string();
    // Our own half-typed or finished output is not a new message.
    const bool ownOutput = !m_fullText.empty() && current == m_shownText;
    if (!ownOutput) m_fullText = current;
    m_charIndex = 0;
    m_shownText.clear();
    if (label) label->SetText("");
    m_isPlaying = true;
    m_charInterval = kCharInterval;
    m_timer = 0;
}

void TextVerbatimDisplay::Update() {
    if (!m_isPlaying) return;
    if (m_charIndex >= static_cast<int>(m_fullText.size())) {
        m_isPlaying = false;
        return;
    }
    m_timer += engine::Time::DeltaTime();
    if (m_timer < m_charInterval) return;
    m_timer = 0;
    const auto at = static_cast<size_t>(m_charIndex);
    const size_t length = CodePointLength(m_fullText, at);
    m_shownText.append(m_fullText, at, length);
    if (engine::Text* label = m_textObject.Get()) label->SetText(m_shownText);
    m_charIndex += static_cast<int>(length);
}

#pragma once
// One row of the text table: texts are looked up by m_index, and the game
// shows m_text_1. The reader leaves the further columns empty.

#include <cstdint>
#include <string>

struct TextTableEntry {
    int32_t m_index = 0;
    std::string m_text_1;
    std::string m_text_2;
    std::string m_text_3;
    std::string m_text_4;
    std::string m_text_5;
    std::string m_text_6;
    std::string m_text_7;
    std::string m_text_8;
};

#include "data/language_instance.h"

#include "data/csv_table_reader.h"
#include "data/xml_document.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {

const XmlNode* Child(const XmlNode& node, size_t index) {
    return index < node.children.size() ? &node.children[index] : nullptr;
}

// Walks the workbook's rows into `rows`; false with a reason at the first row
// that cannot be read.
bool ReadRows(const XmlNode& document, std::vector<TextTableEntry>& rows, std::string& reason) {
    for (const XmlNode& top : document.children) {
        if (top.kind != XmlNode::Kind::Element || top.name != "Workbook") continue;
        for (const XmlNode& sheet : top.children) {
            if (sheet.kind != XmlNode::Kind::Element || sheet.name != "Worksheet") continue;
            const XmlNode* table = sheet.FirstChild();
            if (!table) return reason = "a worksheet is empty", false;
            for (const XmlNode& row : table->children) {
                if (row.kind != XmlNode::Kind::Element || row.name != "Row") continue;
                const XmlNode* indexCell = Child(row, 0);
                if (!indexCell) return reason = "a row has no cells", false;
                const XmlNode* indexData = indexCell->FirstChild();
                if (!indexData) return reason = "a row's index cell is empty", false;
                std::string indexText = indexData->InnerText();
                if (indexText == "index") continue;
                const XmlNode* textCell = Child(row, 1);
                if (!textCell) return reason = "the row \"" + indexText + "\" has no text cell", false;
                const XmlNode* textData = textCell->FirstChild();
                if (!textData) return reason = "the row \"" + indexText + "\" has an empty text cell", false;
                TextTableEntry entry;
                if (!CsvTableReader::ReadInt(indexText, entry.m_index))
                    return reason = "the index \"" + indexText + "\" is not an integer", false;
                entry.m_text_1 = textData->InnerText();
                rows.push_back(std::move(entry));
            }
        }
    }
    return true;
}

}  // namespace

engine::Result<void> LanguageInstance::LoadXmlLanguageData() {
    auto text = engine::Assets::LoadText(kAssetPath);
    if (!text) {
        engine::Log::Warning("[LanguageInstance] " + std::string(kAssetPath) + " could not be loaded: " +
                             text.Reason());
        return engine::Fail(text.Reason());
    }
    return LoadFromText(*text);
}

engine::Result<void> LanguageInstance::LoadFromText(std::string_view text) {
    auto document = XmlDocument::Parse(text);
    if (!document) {
        engine::Log::Warning("[LanguageInstance] " + std::string(kAssetPath) + " is not well-formed XML: " +
                             document.Reason());
        return engine::Fail(document.Reason());
    }
    m_datas.emplace();
    std::string reason;
    if (!ReadRows(*document, *m_datas, reason)) {
        engine::Log::Warning("LanguageInstance::LoadXmlLanguageData() Error. m_datas.count = " +
                             std::to_string(m_datas->size()));
        engine::Log::Warning("[LanguageInstance] " + std::string(kAssetPath) + ": " + reason +
                             "; the rows after it are not read.");
    }
    return {};
}

std::string LanguageInstance::GetLanguageByIndex(int index) const {
    if (!m_datas || index <= 0 || static_cast<size_t>(index) >= m_datas->size()) return {};
    return (*m_datas)[static_cast<size_t>(index)].m_text_1;
}

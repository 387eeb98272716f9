#pragma once
// LanguageInstance: the game's display texts, read once at start-up from the
// spreadsheet document "xml/language" and found by row position: text id i
// is the first text cell of data row i (header rows skipped, id 0 never
// answered).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"
#include "foundation/text_table_entry.h"

class LanguageInstance : public engine::Component {
    ENGINE_COMPONENT(LanguageInstance)

public:
    static constexpr std::string_view kAssetPath = "xml/language";

    // The first LanguageInstance created; no lookup.
    static LanguageInstance* GetInstance() { return instance_.Get(); }

    // Loads the table from the asset. A missing asset or a document that is
    // not well-formed fails and keeps the table as it was; a row that cannot
    // be read ends the walk, keeping the rows before it (logged).
    engine::Result<void> LoadXmlLanguageData();
    // The same from a document's text, for tests and tools.
    engine::Result<void> LoadFromText(std::string_view text);

    // The empty text for ids of 0 or less, past the end, or before a load.
    std::string GetLanguageByIndex(int index) const;
    std::string GetLanguage(int index) const { return GetLanguageByIndex(index); }

    size_t Count() const { return m_datas ? m_datas->size() : 0; }

protected:
    void Awake() override {
        if (!instance_.Get()) instance_ = this;
    }

private:
    std::optional<std::vector<TextTableEntry>> m_datas;
    static inline engine::Ref<LanguageInstance> instance_;
};

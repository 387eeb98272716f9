#pragma once
// DataLoaderInstance: reads the seven configuration tables at start-up into
// the user state container, each row into a DataStruct record, cells in
// column order.
//
// A table that cannot be read whole is still left in place (empty, or with
// the rows before the bad one), every failure is logged with the file and
// the reason, and Initilize reports whether all seven loaded.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class UserDataContainer;

class DataLoaderInstance : public engine::Component {
    ENGINE_COMPONENT(DataLoaderInstance)

public:
    // The registered component; no lookup.
    static DataLoaderInstance* GetInstance() { return instance_.Get(); }

    // Loads all seven tables in order; true when every one loaded without a
    // failure. A failed table never stops the later ones.
    bool Initilize();

    // Each reads its table and replaces its field(s) of the registered
    // container; false when the table failed (see FailedTables).
    bool LoadDailyItemData();
    bool LoadPropsPriceItemData();
    bool LoadStoreItemData();
    bool LoadQuestsItemData();
    bool LoadImageItemData();
    bool LoadCategoryItemData();
    bool LoadGameCopyItemData();

    // The resource paths of the tables the last Initilize could not load whole.
    const std::vector<std::string>& FailedTables() const { return failed_; }

protected:
    void Awake() override {
        if (!instance_.Get()) instance_ = this;
    }

private:
    UserDataContainer* Container(const char* loader);
    bool Note(bool ok, const char* path);

    std::vector<std::string> failed_;
    static inline engine::Ref<DataLoaderInstance> instance_;
};

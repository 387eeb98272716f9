#pragma once
// GrantedPurchases: the saved record of the transactions whose goods were
// granted, so a store that delivers one again (a restore, a start after a
// crash before the store heard it was finished) is not paid out twice.

#include <string>

class GrantedPurchases {
public:
    GrantedPurchases() = delete;

    static constexpr const char* kPrefKey = "GrantedPurchases";
    // The newest ids kept; a store re-delivers only recent transactions.
    static constexpr size_t kKept = 200;

    static bool Contains(const std::string& transactionId);
    // Adds the id and writes it at once with the user data and the puzzle
    // save (SaveManager::Commit): in the grant's own write when the grant
    // and the record share a CommitScope.
    static void Add(const std::string& transactionId);
};

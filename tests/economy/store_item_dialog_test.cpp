// A store row's price: "$" and the price in its shortest decimal form,
// never in exponent form, whatever its size.

#include "economy/store_item_dialog.h"

#include <gtest/gtest.h>

namespace {

TEST(StoreItemDialog, PriceReadsAsDollarsAndCentsInItsShortestForm) {
    const struct {
        float price;
        const char* text;
    } cases[] = {{0, "$0"},         {0.99f, "$0.99"}, {4.99f, "$4.99"},   {2.5f, "$2.5"},     {9, "$9"},
                 {10, "$10"},       {100, "$100"},    {12.5f, "$12.5"},   {99.99f, "$99.99"}, {139.99f, "$139.99"},
                 {1000, "$1000"},   {250000, "$250000"}, {0.05f, "$0.05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(StoreItemDialog::PriceText(c.price), c.text);
    }
}

}  // namespace

// The dioceses against their written-out list: each one's name, see,
// province and the day it keeps the Ascension, in the table's order.
#include "orvantide/feasts/dioceses.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace orvantide {
namespace {

TEST(Dioceses, EachIsAsTheWrittenOutListHasIt) {
    std::ifstream file(std::string(ORVANTIDE_SOURCE_DIR) + "/tests/data/dioceses.tsv");
    std::size_t at = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ASSERT_LT(at, DIOCESES.size()) << line;
        const diocese_record& see = DIOCESES[at++];
        const bool thursday = calendar_of(see).ascension == ascension_day::thursday;
        EXPECT_EQ(std::string(see.key) + "\t" + std::string(see.name) + "\tprovince of " +
                      std::string(province_name(see)) + "\t" + (thursday ? "thursday" : "sunday"),
                  line);
    }
    EXPECT_EQ(at, DIOCESES.size());
}

} // namespace
} // namespace orvantide

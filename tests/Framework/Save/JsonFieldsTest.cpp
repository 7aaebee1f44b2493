/*
 * Checks that ParseObject accepts nesting up to BoundedJson::MaxDepth and throws beyond it, and
 * that Read skips a value that does not fit its field and has the member's name noted.
 */
#include "Framework/Save/JsonFields.h"
#include "Framework/Save/RejectedMembers.h"

#include "engine/storage/BoundedJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// An object holding `levels` objects inside one another under the member "a".
std::string Nested(int levels) {
    // Nested(2) gives {"a":{"a":1}}: two openings, the innermost 1, then two closing braces.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"a":)";
    return text + "1" + std::string(static_cast<std::size_t>(levels), '}');
}

} // namespace

TEST(JsonFieldsTest, ReadsARecordNestedUpToTheLimit) {
    auto json = JsonFields::ParseObject(Nested(engine::BoundedJson::MaxDepth));
    EXPECT_TRUE(json.contains("a"));
}

TEST(JsonFieldsTest, RefusesARecordNestedBeyondTheLimit) {
    // One level too many tests the exact border; 50000 levels test that very deep text ends in an
    // exception and not in an exhausted stack.
    for (int levels : {engine::BoundedJson::MaxDepth + 1, 50000})
        EXPECT_THROW(JsonFields::ParseObject(Nested(levels)), std::runtime_error) << levels;
}

TEST(JsonFieldsTest, NotesAMemberThatIsThereButCannotFillItsField) {
    auto json = JsonFields::ParseObject(
        R"({"Text":"250","Big":3000000000,"Half":2.5,"Flag":1,"Name":7,"Names":["a",2],"Fine":4})");
    // Read is not given this object, yet the names end up in it, so it has to exist before the
    // first Read.
    RejectedMembers rejected;
    int number = 0;
    bool flag = false;
    std::string name;
    std::vector<std::string> names;
    for (const char* key : {"Text", "Big", "Half", "Fine", "Missing"}) JsonFields::Read(json, key, number);
    JsonFields::Read(json, "Flag", flag);
    JsonFields::Read(json, "Name", name);
    JsonFields::Read(json, "Names", names);
    // 3000000000 exceeds a 32-bit int and 2.5 is not whole, so only "Fine" sets the number.
    // "Missing" neither changes it nor counts as rejected.
    EXPECT_EQ(number, 4);
    EXPECT_EQ(rejected.Names(), (std::vector<std::string>{"Text", "Big", "Half", "Flag", "Name", "Names"}));
}

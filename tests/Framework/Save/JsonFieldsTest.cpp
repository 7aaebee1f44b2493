#include "Framework/Save/JsonFields.h"

#include "engine/storage/BoundedJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

/// An object holding `levels` objects inside one another under the member "a".
std::string Nested(int levels) {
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
    for (int levels : {engine::BoundedJson::MaxDepth + 1, 50000})
        EXPECT_THROW(JsonFields::ParseObject(Nested(levels)), std::runtime_error) << levels;
}

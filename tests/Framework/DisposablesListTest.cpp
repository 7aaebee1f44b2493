#include "Framework/DisposablesList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Recorded : public engine::IDisposable {
public:
    Recorded(std::string name, std::vector<std::string>& record, bool fails = false)
        : _name(std::move(name)), _record(record), _fails(fails) {}
    void Dispose() override {
        _record.push_back(_name);
        if (_fails) throw std::runtime_error(_name + " failed");
    }

private:
    std::string _name;
    std::vector<std::string>& _record;
    bool _fails;
};

} // namespace

using Framework::DisposablesList;

TEST(FrameworkDisposablesList, DisposesInOrderSkippingNullsAndEndsEmpty) {
    std::vector<std::string> record;
    DisposablesList list;
    list.Add(std::make_shared<Recorded>("a", record));
    list.Add(nullptr);
    list.AddRange(std::make_shared<Recorded>("b", record), nullptr, std::make_shared<Recorded>("c", record));
    EXPECT_EQ(list.Count(), 5u);

    list.Dispose();
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(FrameworkDisposablesList, AFailureStopsDisposalAndKeepsTheList) {
    std::vector<std::string> record;
    DisposablesList list;
    list.AddRange(std::make_shared<Recorded>("a", record), std::make_shared<Recorded>("b", record, true),
                  std::make_shared<Recorded>("c", record));
    EXPECT_THROW(list.Dispose(), std::runtime_error);
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Count(), 3u);
}

TEST(FrameworkDisposablesList, SharesTheListItWasGiven) {
    std::vector<std::string> record;
    auto shared = std::make_shared<DisposablesList::List>();
    DisposablesList list(shared);
    shared->push_back(std::make_shared<Recorded>("added by the caller", record));
    list.Add(std::make_shared<Recorded>("added by the list", record));
    EXPECT_EQ(shared->size(), 2u);

    list.Dispose();
    EXPECT_EQ(record.size(), 2u);
    EXPECT_TRUE(shared->empty());
    EXPECT_THROW(DisposablesList(nullptr), std::invalid_argument);
}

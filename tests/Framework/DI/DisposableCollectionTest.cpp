#include "Framework/DI/DisposableCollection.h"
#include "engine/LogCapture.h"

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

TEST(DIDisposableCollection, DisposesLastAddedFirstAndEveryEntryDespiteAFailure) {
    std::vector<std::string> record;
    DI::DisposableCollection collection;
    collection.Add(std::make_shared<Recorded>("first", record));
    collection.Add(std::make_shared<Recorded>("middle", record, true));
    collection.Add(std::make_shared<Recorded>("last", record));

    engine::LogCapture capture;
    EXPECT_NO_THROW(collection.Dispose());
    EXPECT_EQ(record, (std::vector<std::string>{"last", "middle", "first"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception, "middle failed"), 1u);

    collection.Dispose();
    EXPECT_EQ(record.size(), 3u);
}

TEST(DIDisposableCollection, AddingNullIsAnArgumentError) {
    DI::DisposableCollection collection;
    try {
        collection.Add(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("disposable"), std::string::npos);
    }
}

#pragma once

#include "engine/events/IDisposable.h"

#include <stdexcept>
#include <string>
#include <vector>

/// Writes its name into a shared record when disposed, and then throws when told to fail.
class RecordingDisposable : public engine::IDisposable {
public:
    RecordingDisposable(std::string name, std::vector<std::string>& record, bool fails = false)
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

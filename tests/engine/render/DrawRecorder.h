#pragma once

#include "engine/render/Renderer.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::testing {

/// A renderer that writes its label into a shared list when drawn (and draws nothing).
class DrawRecorder : public Renderer {
public:
    DrawRecorder(std::vector<std::string>& drawn, std::string label, int layer = 0, int order = 0, bool overlay = false)
        : _drawn(drawn), _label(std::move(label)), _overlay(overlay) {
        SetSortingLayer(layer);
        SetSortingOrder(order);
    }

    void Draw(RenderContext&) override {
        _drawn.push_back(_label);
        if (Throws) throw std::runtime_error("broken brush");
    }
    bool IsScreenOverlay() const override { return _overlay; }

    bool Throws = false;

private:
    std::vector<std::string>& _drawn;
    std::string _label;
    bool _overlay;
};

} // namespace engine::testing

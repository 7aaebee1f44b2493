#pragma once

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/Type.h"

#include "engine/scene/Component.h"

#include <memory>
#include <type_traits>
#include <vector>

/// Makes `instance` resolvable as T in `container`, which only refers to it: a component through
/// its weak handle, a plain object without an owner, since the test outlives its container.
template <class T> void LendToContainer(DI::Container& container, T& instance) {
    auto referring = [&] {
        if constexpr (std::is_base_of_v<engine::Component, T>) return instance.template GetWeakAs<T>();
        else return std::shared_ptr<T>(std::shared_ptr<void>(), &instance);
    };
    DI::ContainerBuilder builder;
    builder.Add(std::make_shared<DI::SingletonResolver>(referring(), std::vector{DI::Type::Of<T>()}));
    builder.Build(container);
}

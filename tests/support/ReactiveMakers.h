// Short makers for the reactive members a suite hands a Ctx: Make<T>(value) a property,
// New<T>() any shared object.
#pragma once

#include <memory>
#include <utility>

#include "rx/ReactiveProperty.h"

namespace TestSupport {

template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Make(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}
template <class T>
std::shared_ptr<T> New() {
  return std::make_shared<T>();
}

}  // namespace TestSupport

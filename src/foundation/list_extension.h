/*
 * Offers small templates over vectors and gapless enumerations. Those in `ListExtension` and
 * `LinqExtension` return values and leave the caller's vector alone, while those in `ArrayHelper`
 * change it in place. A random enumeration value is drawn by listing the values and picking an
 * element of that list.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"

namespace ListExtension {

/// A copy in a random order.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> source) {
  // Each round settles the last open slot with a pick from the slots up to and including it. This
  // relies on `Random::Range` leaving out its upper bound.
  for (int count = static_cast<int>(source.size()); count > 1; --count) {
    std::swap(source[count - 1], source[Random::Range(0, count)]);
  }
  return source;
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
  return Random::Range(0, static_cast<int>(list.size()));
}

// `at` checks the index, so an empty list throws `std::out_of_range`.
template <class T>
T RandomElement(const std::vector<T>& list) {
  return list.at(RandomIndex(list));
}

// A negative index turns into a huge unsigned one and so yields the default too.
template <class T>
T AtIndexOrDefault(const std::vector<T>& source, std::size_t index) {
  return index < source.size() ? source[index] : T{};
}

// Elements are copied by their own copy constructor, so raw or shared pointers in them still point
// to the same objects.
template <class T>
std::vector<T> DeepCopy(const std::vector<T>& list) {
  return list;
}

// The count is capped at the size: skipping 5 of 3 elements gives an empty list.
template <class T>
std::vector<T> SkipLast(const std::vector<T>& source, std::size_t count) {
  return {source.begin(), source.end() - std::min(count, source.size())};
}

}  // namespace ListExtension

namespace LinqExtension {

/// The first element of each key, in their order.
template <class T, class KeySelector>
std::vector<T> DistinctBy(const std::vector<T>& source, KeySelector keySelector) {
  // Keys are stored by value and need an ordering by `<`.
  std::set<std::remove_cvref_t<std::invoke_result_t<KeySelector, const T&>>> seen;
  std::vector<T> distinct;
  for (const T& element : source) {
    if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
  }
  return distinct;
}

}  // namespace LinqExtension

namespace ArrayHelper {

// The reference holds until the vector next reallocates or loses the element.
template <class T>
T& AddArrayElement(std::vector<T>& array, T elToAdd = {}) {
  return array.emplace_back(std::move(elToAdd));
}

// A bad index is logged and leaves the array as it was.
template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
  if (index < 0 || index >= std::ssize(array)) {
    Log::Warning("invalid index in DeleteArrayElement: " + std::to_string(index));
    return;
  }
  array.erase(array.begin() + index);
}

}  // namespace ArrayHelper

/// For enumerations that count from 0 to `last` without a gap.
namespace EnumExtension {

// `last` itself is included.
template <class Enum>
std::vector<Enum> GetValues(Enum last) {
  std::vector<Enum> values;
  for (int value = 0; value <= static_cast<int>(last); ++value) values.push_back(static_cast<Enum>(value));
  return values;
}

template <class Enum>
Enum RandomEnumValue(Enum last) {
  return ListExtension::RandomElement(GetValues(last));
}

}  // namespace EnumExtension

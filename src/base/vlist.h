#pragma once
// A list indexed from 0 whose every access is checked: an index outside the
// list throws Failure (the "index error" of the editing and drawing rules)
// instead of touching memory it does not own.
//
// Lists of the part-file records are sized by their upper bound, as in
// "Nodes 0..NumNodes": Redim(ub) keeps the entries up to ub and zeroes the new
// ones; an upper bound below -1 is an error, -1 empties the list.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/failure.h"

namespace wv {

template <class T>
class VList {
 public:
  VList() = default;
  VList(std::initializer_list<T> items) : items_(items) {}
  explicit VList(size_t count) : items_(count) {}

  T& operator()(long long i) { return items_[Checked(i)]; }
  const T& operator()(long long i) const { return items_[Checked(i)]; }
  T& at(long long i) { return items_[Checked(i)]; }
  const T& at(long long i) const { return items_[Checked(i)]; }

  // Upper bound: the last valid index, -1 when empty.
  long long UBound() const { return static_cast<long long>(items_.size()) - 1; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  void Redim(long long upper) {
    if (upper < -1) throw Failure("Subscript out of range");
    // The largest list of the formats has 32768 entries (a 16-bit count plus
    // the spare); refusing far beyond that keeps a lying count from asking
    // for gigabytes.
    if (upper > kMaxUpper) throw Failure("Out of memory");
    items_.resize(static_cast<size_t>(upper + 1));
  }

  void Insert(long long index, const T& v) {
    if (index < 0 || index > static_cast<long long>(items_.size())) throw Failure("Subscript out of range");
    items_.insert(items_.begin() + index, v);
  }
  void Erase(long long index) { items_.erase(items_.begin() + static_cast<long long>(Checked(index))); }
  void PushBack(const T& v) { items_.push_back(v); }
  void Clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  const std::vector<T>& items() const { return items_; }
  bool operator==(const VList&) const = default;

  static constexpr long long kMaxUpper = 1 << 20;

 private:
  size_t Checked(long long i) const {
    if (i < 0 || i >= static_cast<long long>(items_.size())) throw Failure("Subscript out of range");
    return static_cast<size_t>(i);
  }
  std::vector<T> items_;
};

}  // namespace wv

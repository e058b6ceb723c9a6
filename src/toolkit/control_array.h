#pragma once
// A control array: controls of one kind addressed by index (txt_3_x(r),
// mnu_f_recent(i)). The array does not own its controls (their Qt parent does).
// Indices need not start at 0; an index without a control fails.

#include <functional>
#include <map>
#include <utility>

#include "base/failure.h"

namespace wv {

template <class T>
class ControlArray {
 public:
  void Add(int index, T* control) { items_[index] = control; }

  T& operator()(int index) const { return *at(index); }
  T* at(int index) const {
    auto it = items_.find(index);
    if (it == items_.end() || it->second == nullptr) throw Failure("Control array element does not exist");
    return it->second;
  }
  bool Has(int index) const { return items_.count(index) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

  // Wires one event of every member to a handler that receives the index
  // first: arr.Bind(&TextBox::onKeyUp, [this](int r, int key, int shift) {...}).
  template <class... A, class F>
  void Bind(std::function<void(A...)> T::*event, F handler) {
    for (auto& [index, control] : items_) {
      int i = index;
      control->*event = [handler, i](A... args) { handler(i, args...); };
    }
  }

 private:
  std::map<int, T*> items_;
};

}  // namespace wv

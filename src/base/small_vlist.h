#pragma once
// A checked list like VList (same indexing, same Redim rule, same errors) that
// keeps up to N entries inside itself and goes to the heap only beyond that.
//
// Made for the corner lists of a face: three per face, a few bytes each, and
// thousands of faces in a set of part files. As std::vectors they made reading
// a part file mostly a matter of malloc and free.
//
// Entries must be trivially copyable: they are moved with memcpy, and the
// inline buffer and the heap pointer share storage.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "base/failure.h"

namespace wv {

template <class T, size_t N>
class SmallVList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                "SmallVList copies its entries bytewise");
  static_assert(N > 0 && N < (size_t{1} << 31), "inline capacity out of range");

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  // The same bound as VList: a lying count cannot ask for gigabytes.
  static constexpr long long kMaxUpper = 1 << 20;
  static constexpr size_t kInlineCapacity = N;

  SmallVList() = default;
  SmallVList(std::initializer_list<T> items) { Assign(items.begin(), items.size()); }
  explicit SmallVList(size_t count) {
    if (count > static_cast<size_t>(kMaxUpper) + 1) OutOfMemory();
    Grow(count);
  }

  // A short list is copied whole, inline buffer and all: no loop, no call.
  SmallVList(const SmallVList& other) {
    if (other.OnHeap()) {
      Assign(other.data(), other.size_);
    } else {
      store_ = other.store_;
      size_ = other.size_;
    }
  }
  SmallVList(SmallVList&& other) noexcept { Steal(other); }
  SmallVList& operator=(const SmallVList& other) {
    if (this == &other) return *this;
    if (!OnHeap() && !other.OnHeap()) {
      store_ = other.store_;
      size_ = other.size_;
    } else {
      Assign(other.data(), other.size_);
    }
    return *this;
  }
  SmallVList& operator=(SmallVList&& other) noexcept {
    if (this != &other) {
      Release();
      Steal(other);
    }
    return *this;
  }
  ~SmallVList() {
    if (OnHeap()) delete[] store_.heap;
  }

  T& operator()(long long i) { return data()[Checked(i)]; }
  const T& operator()(long long i) const { return data()[Checked(i)]; }
  T& at(long long i) { return data()[Checked(i)]; }
  const T& at(long long i) const { return data()[Checked(i)]; }

  // Upper bound: the last valid index, -1 when empty.
  long long UBound() const { return static_cast<long long>(size_) - 1; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Whether the entries have left the inline buffer (kept until the list is
  // assigned a short one: shrinking keeps the room, as a vector does).
  bool OnHeap() const { return capacity_ > N; }

  // Keeps the entries up to upper, zeroes new ones; -1 empties the list.
  void Redim(long long upper) {
    if (upper < -1) OutOfRange();
    if (upper > kMaxUpper) OutOfMemory();
    size_t count = static_cast<size_t>(upper + 1);
    if (count <= size_) {
      Shrink(count);
      return;
    }
    Grow(count);
  }

  void Insert(long long index, const T& v) {
    if (index < 0 || index > static_cast<long long>(size_)) OutOfRange();
    T value = v;  // v may be one of our own entries, which the move below shifts
    Reserve(size_ + size_t{1});
    T* d = data();
    size_t at = static_cast<size_t>(index);
    std::memmove(d + at + 1, d + at, (size_ - at) * sizeof(T));
    d[at] = value;
    ++size_;
  }
  void Erase(long long index) {
    size_t at = Checked(index);
    T* d = data();
    std::memmove(d + at, d + at + 1, (size_ - at - 1) * sizeof(T));
    d[--size_] = T{};
  }
  void PushBack(const T& v) {
    T value = v;
    Reserve(size_ + size_t{1});
    data()[size_++] = value;
  }
  void Clear() { Shrink(0); }

  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }

  bool operator==(const SmallVList& other) const {
    if (size_ != other.size_) return false;
    const T* a = data();
    const T* b = other.data();
    for (size_t k = 0; k < size_; ++k)
      if (!(a[k] == b[k])) return false;
    return true;
  }

 private:
  // Out of line: the checks sit on the reader's per-face path, and an
  // inlined throw would keep that path from inlining.
  [[noreturn, gnu::noinline, gnu::cold]] static void OutOfRange() { throw Failure("Subscript out of range"); }
  [[noreturn, gnu::noinline, gnu::cold]] static void OutOfMemory() { throw Failure("Out of memory"); }

  union Storage {
    T local[N];
    T* heap;
  };

  T* data() { return OnHeap() ? store_.heap : store_.local; }
  const T* data() const { return OnHeap() ? store_.heap : store_.local; }

  size_t Checked(long long i) const {
    if (i < 0 || i >= static_cast<long long>(size_)) OutOfRange();
    return static_cast<size_t>(i);
  }

  // Room for at least count entries; the entries held are kept.
  [[gnu::noinline]] void Reserve(size_t count) {
    if (count <= capacity_) return;
    if (count > static_cast<size_t>(kMaxUpper) + 1) OutOfMemory();
    size_t room = 2 * static_cast<size_t>(capacity_);
    if (room < count) room = count;
    T* fresh = new T[room];
    std::memcpy(fresh, data(), size_ * sizeof(T));
    if (OnHeap()) delete[] store_.heap;
    store_.heap = fresh;
    capacity_ = static_cast<uint32_t>(room);
  }

  // The inline entries past the end are always zero (the shrinks below clear
  // what they drop), so a short list grows by setting its size, and a copy
  // may take the whole buffer. Heap room past the end is zeroed as it is
  // taken, so entries a shrink dropped never come back.
  void Grow(size_t count) {
    if (count > capacity_) Reserve(count);
    if (OnHeap()) std::fill(store_.heap + size_, store_.heap + count, T{});
    size_ = static_cast<uint32_t>(count);
  }

  void Shrink(size_t count) {
    if (!OnHeap()) std::fill(store_.local + count, store_.local + size_, T{});
    size_ = static_cast<uint32_t>(count);
  }

  void Assign(const T* from, size_t count) {
    if (count > capacity_) {
      Release();
      T* fresh = new T[count];
      store_.heap = fresh;
      capacity_ = static_cast<uint32_t>(count);
    } else if (OnHeap() && count <= N) {
      // Back to the inline buffer: a short list copied over a long one
      // gives the heap block back.
      delete[] store_.heap;
      store_ = Storage{};
      capacity_ = N;
      size_ = 0;
    } else if (count < size_) {
      Shrink(count);
    }
    if (count > 0) std::memcpy(data(), from, count * sizeof(T));
    size_ = static_cast<uint32_t>(count);
  }

  void Steal(SmallVList& other) noexcept {
    store_ = other.store_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.store_ = Storage{};
    other.size_ = 0;
    other.capacity_ = N;
  }

  void Release() noexcept {
    if (OnHeap()) delete[] store_.heap;
    store_ = Storage{};
    capacity_ = N;
    size_ = 0;
  }

  Storage store_{};
  uint32_t size_ = 0;
  uint32_t capacity_ = N;
};

}  // namespace wv

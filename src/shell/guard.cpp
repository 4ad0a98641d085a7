// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "shell/shell.h"

namespace shell {

// Runs the shell's routines so that an exception ends in the window's error report instead of
// passing into the toolkit. runOnce counts the nesting in guardDepth_ and catches. While
// yieldToEventLoop is handling events, runOrDefer queues a named routine instead of running it.
// The outermost runGuarded then runs the queue, oldest first, once its own routine has ended.
void Shell::runGuarded(const std::function<void()>& routine) {
  runOnce(routine);
  while (guardDepth_ == 0 && !deferred_.empty()) {
    // Taken out of the queue before it runs, because the routine may itself add to deferred_ or
    // drop from it.
    const std::function<void()> next = std::move(deferred_.front().second);
    deferred_.erase(deferred_.begin());
    runOnce(next);
  }
}

void Shell::runOrDefer(std::string_view name, std::function<void()> routine, DeferWhile when) {
  if (yielding_ > 0 || (when == DeferWhile::AnyRoutine && guardDepth_ > 0)) {
    // The name identifies a request: a second one under a waiting name is discarded, and the first
    // keeps its place and its routine.
    const bool waiting = std::any_of(deferred_.begin(), deferred_.end(),
                                     [name](const auto& entry) { return entry.first == name; });
    if (!waiting)
      deferred_.emplace_back(std::string(name), std::move(routine));
    return;
  }
  runGuarded(routine);
}

void Shell::dropDeferred(std::string_view name) {
  std::erase_if(deferred_, [name](const auto& entry) { return entry.first == name; });
}

void Shell::yieldToEventLoop() {
  ++yielding_;
  // The destructor lowers the count even when an event's handler throws; otherwise every later
  // runOrDefer would go on deferring.
  struct Resumed {
    int& count;
    ~Resumed() { --count; }
  } resumed{yielding_};
  window_.runPendingEvents();
}

// Lets an outer routine fail with the error of a routine nested in it. The exchange clears the
// error first, so it is not reported a second time.
void Shell::rethrowNestedError() {
  if (nestedError_)
    std::rethrow_exception(std::exchange(nestedError_, nullptr));
}

void Shell::runOnce(const std::function<void()>& routine) {
  std::exception_ptr error;
  ++guardDepth_;
  try {
    routine();
  } catch (...) {
    error = std::current_exception();
  }
  --guardDepth_;
  if (guardDepth_ > 0) {
    // A toolkit's frames may lie between here and the outer routine: keep the error for the
    // outer guard.
    if (error && !nestedError_)
      nestedError_ = error;
    return;
  }
  // The outer routine's own error wins. A nested one is reported only if the outer routine ended
  // normally without rethrowing it.
  if (!error)
    error = std::exchange(nestedError_, nullptr);
  // Clears a nested error that lost to the outer one, so that it cannot surface after a later,
  // unrelated routine.
  nestedError_ = nullptr;
  if (!error)
    return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    window_.reportError(e.what());
  } catch (...) {
    window_.reportError("Unknown error");
  }
}

}  // namespace shell

/*
 * Appends each call to one vector, stamped with the current frame, and answers queries by scanning
 * it, oldest first except in LastCallTo.
 */
#include "sdk/core/CallRecorder.h"

#include "engine/Time.h"

namespace Sdk {

void CallRecorder::RecordArgs(std::string name, std::vector<std::string> args) {
  calls_.push_back(RecordedCall{std::move(name), std::move(args), Engine::Time::FrameCount()});
}

std::vector<std::string> CallRecorder::Names() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const RecordedCall& call : calls_) names.push_back(call.name);
  return names;
}

// The matches are copies, so they stay valid after later calls are recorded.
std::vector<RecordedCall> CallRecorder::CallsTo(std::string_view name) const {
  std::vector<RecordedCall> matching;
  for (const RecordedCall& call : calls_) {
    if (call.name == name) matching.push_back(call);
  }
  return matching;
}

size_t CallRecorder::CountOf(std::string_view name) const {
  size_t count = 0;
  for (const RecordedCall& call : calls_) count += call.name == name ? 1 : 0;
  return count;
}

const RecordedCall* CallRecorder::LastCallTo(std::string_view name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    // Points into calls_, so the next recorded call or Clear() can invalidate it; copy what must
    // live longer.
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace Sdk

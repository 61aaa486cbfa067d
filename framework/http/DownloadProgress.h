// The record passed to download progress callbacks.
#pragma once

#include <cstdint>
#include <functional>

namespace Vornek::Framework::Networking {

struct DownloadProgress {
  int64_t totalLength = 0;           // Content-Length, 0 when the answer declared none
  int64_t totalBytesDownloaded = 0;  // written so far
  int32_t progressPercentage = 0;    // 100 without a declared length; not clamped

  bool operator==(const DownloadProgress&) const = default;
};

using ProgressChanged = std::function<void(const DownloadProgress&)>;

}  // namespace Vornek::Framework::Networking

// Cost of reading backend-sized JSON through the framework's bounded reader: a list of
// small records, at three lengths. The time per element must stay flat as the list grows.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/json/JsonText.h"

namespace {

std::string RecordList(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i) text += ',';
    text += R"({"id":)" + std::to_string(i) + R"(,"name":"room","score":12.5,"tags":["a","b"]})";
  }
  return text + "]";
}

void BM_ParseRecordList(benchmark::State& state) {
  const std::string text = RecordList(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto value = Vornek::Framework::Json::Parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseRecordList)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

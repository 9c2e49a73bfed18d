// Reading ten sign pictures with one opening of the default catalogue's picture file, as the
// memory game does at its start: from the page cache, and with the file's pages dropped first.
// Run from the release build: build/release/bench/wegolix_bench --benchmark_filter=ReadTen
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "bench_support.h"
#include "catalogue/catalogue.h"

namespace wegolix {
namespace {

// Spread over the file, as a mixed order draws them.
constexpr int32_t kTenSigns[] = {3, 14, 25, 36, 47, 58, 69, 80, 91, 102};

// Asks the kernel to forget the file's cached pages; only this file, so that nothing else on the
// machine has to be read again.
void DropFromPageCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void BM_ReadTenSignImages(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  state.SetLabel(cold ? "cold" : "warm");
  bench::OpenBenchGraphics();
  if (!bench::LoadDefaultCatalogue()) return state.SkipWithError("no default catalogue");
  const std::string path = bench::DefaultCatalogueDir() + "/swschild.pic";
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      DropFromPageCache(path);
      state.ResumeTiming();
    }
    ReadSignImages(kTenSigns);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 10 * kSignRecordSize);
}
BENCHMARK(BM_ReadTenSignImages)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wegolix

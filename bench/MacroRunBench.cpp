// A long macro without a loop: n lines that set the initial potential, run by the executor as the
// Macro Command's Run does (headless), so that the cost of taking each next line shows.
#include <benchmark/benchmark.h>

#include <string>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/headless/HeadlessUi.h"

namespace {

void BM_RunMacroWithoutLoop(benchmark::State& state)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    std::string text;
    for (std::size_t k = 0; k < lines; ++k)
        text += k % 2 == 0 ? "ei:0.1\n" : "ei:-0.1\n";
    plat::HeadlessUi ui;
    plat::InstallUi(&ui);
    {
        CIzDoc doc;
        for (auto _ : state) {
            g_macroText = text;
            doc.RunMacro();
        }
        if (doc.m_params.initE != -0.1f)
            state.SkipWithError("the macro did not run to its end");
    }
    plat::InstallUi(nullptr);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_RunMacroWithoutLoop)->Arg(10'000)->Arg(40'000)->Arg(160'000)->Unit(benchmark::kMillisecond);

}  // namespace

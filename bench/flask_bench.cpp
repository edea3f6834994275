// How long the flask picture takes to follow one dosing tick, against the 100 ms the
// tick has: the volume table built at start, the liquid spans of a level, and the
// whole redraw of Image1 for levels from the floor to the dosing limit.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "bench/bench_support.h"
#include "model/flask.h"
#include "screens/flask_drawing.h"

namespace {

void BM_BuildFlaskVolumeTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(pelmora::BuildFlaskVolumeTable());
}
BENCHMARK(BM_BuildFlaskVolumeTable);

// Levels in hundredths of a percent.
void BM_LiquidSpans(benchmark::State& state) {
    const pelmora::FlaskVolumes volumes = pelmora::BuildFlaskVolumeTable();
    const float fraction = static_cast<float>(state.range(0)) / 10000.0F;
    for (auto _ : state)
        benchmark::DoNotOptimize(pelmora::LiquidSpans(volumes, fraction));
}
BENCHMARK(BM_LiquidSpans)->Arg(100)->Arg(5000)->Arg(10000)->Arg(10340);

void BM_DrawFlask(benchmark::State& state) {
    QWidget form;
    form.resize(620, 500);
    pelmora::FlaskPicture flask(&form, QPoint(234, 29));
    pelmora::FlaskScene scene;
    scene.level = static_cast<float>(state.range(0)) / 100.0F;
    for (auto _ : state) {
        flask.DrawFlask(scene);
        benchmark::DoNotOptimize(flask.Image1->picture.constBits());
    }
}
BENCHMARK(BM_DrawFlask)->Arg(0)->Arg(100)->Arg(5000)->Arg(10000)->Arg(10340);

void BM_DrawFlaskWeighing(benchmark::State& state) {
    QWidget form;
    pelmora::FlaskPicture flask(&form, QPoint(234, 29));
    pelmora::FlaskScene scene{.weighing = true, .soluteWeight = 250.0F, .level = 0.0F};
    for (auto _ : state)
        flask.DrawFlask(scene);
}
BENCHMARK(BM_DrawFlaskWeighing);

}  // namespace

int main(int argc, char** argv) {
    const auto application = pelmora::bench::MakeOffscreenApplication(argv[0]);
    return pelmora::bench::RunBenchmarks(argc, argv);
}

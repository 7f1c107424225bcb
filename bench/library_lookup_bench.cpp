// A slideshow step probes slide numbers 001 to 999, most of them missing.
// Measured here against a country's slideshow folders holding 300 slides:
//   BM_SlideStep        all 999 numbers, as one step does (300 found)
//   BM_MissingProbes    999 numbers none of which exists
//   BM_ScanPerProbe     the peer: the same 999 misses, listing the folder and
//                       comparing names without regard to case on every probe
// The library's folders are dated an hour back, as an installed library's
// are; a folder changed within the last two seconds is listed afresh on
// every lookup (see directory_cache.h), which a real library never is.
#include "app/library/content_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kSlides = 300;

std::string three(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

class Library {
  public:
    Library()
    {
        const QString slideshow = dir_.path() + QStringLiteral("/USA/SLIDESHOW");
        for (const char* folder : {"Info", "Photo", "Description"})
            QDir().mkpath(slideshow + QLatin1Char('/') + QLatin1String(folder));
        QDir().mkpath(dir_.path() + QStringLiteral("/USA/CULTURE"));
        for (int n = 1; n <= kSlides; ++n) {
            const QString nnn = QString::fromStdString(three(n));
            touch(slideshow + QStringLiteral("/Info/") + nnn + QStringLiteral(".txt"));
            touch(slideshow + QStringLiteral("/Photo/") + nnn + QStringLiteral(".jpg"));
            touch(slideshow + QStringLiteral("/Description/") + nnn + QStringLiteral(".htm"));
        }
        QDirIterator it(dir_.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            age(it.next());
        age(dir_.path());
    }

    QString root() const { return dir_.path(); }

  private:
    static void touch(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
    }
    static void age(const QString& path)
    {
        timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 3600;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }

    QTemporaryDir dir_;
};

const Library& library()
{
    static const Library instance;
    return instance;
}

void BM_SlideStep(benchmark::State& state)
{
    const tv::ContentLibrary content(library().root());
    for (auto _ : state) {
        int found = 0;
        for (int n = 1; n <= 999; ++n)
            found += content.fileExists("C:\\Tessavelle\\USA\\slideshow\\Info\\" + three(n) + ".txt");
        benchmark::DoNotOptimize(found);
        if (found != kSlides)
            state.SkipWithError("wrong number of slides found");
    }
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_SlideStep)->Unit(benchmark::kMillisecond);

void BM_MissingProbes(benchmark::State& state)
{
    const tv::ContentLibrary content(library().root());
    for (auto _ : state) {
        int found = 0;
        for (int n = 1; n <= 999; ++n)
            found += content.fileExists("C:\\Tessavelle\\USA\\SLIDESHOW\\Photo\\" + three(n) + ".gif");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_MissingProbes)->Unit(benchmark::kMillisecond);

void BM_ScanPerProbe(benchmark::State& state)
{
    const QString folder = library().root() + QStringLiteral("/USA/SLIDESHOW/Photo");
    for (auto _ : state) {
        int found = 0;
        for (int n = 1; n <= 999; ++n) {
            const QString wanted = QString::fromStdString(three(n)) + QStringLiteral(".gif");
            const QStringList names = QDir(folder).entryList(
                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
            for (const QString& name : names)
                if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
                    ++found;
                    break;
                }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_ScanPerProbe)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

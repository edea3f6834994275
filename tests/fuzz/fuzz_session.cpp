// A session file of any content: loading it, and then everything that reads a loaded
// record (the hub, each view, the drawings, the export report), must neither crash
// nor read outside an array. Session files can be damaged or edited by hand.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/common.h"
#include "screens/f01_splash.h"
#include "screens/f05_export.h"
#include "screens/f07_measurement.h"
#include "screens/screens.h"
#include "tests/support/visit_every_view.h"

namespace {

using namespace pelmora;
using pelmora::testing::VisitEveryView;

QTemporaryDir* workingDirectory = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    // Never destroyed: the fuzzer leaves through exit(), where Qt's teardown would run
    // after the things it needs are gone.
    new QApplication(qtArgc, qtArgv);
    workingDirectory = new QTemporaryDir;
    QDir::setCurrent(workingDirectory->path());
    QDir().mkdir(QStringLiteral("Sessions"));
    SetMessageHandler([](MessageKind, const QString&) { return false; });
    SetEndProgramHandler([] {});
    SetSaveDialogHandler([](const SaveDialogRequest&) -> std::optional<QString> {
        return workingDirectory->filePath(QStringLiteral("report.csv"));
    });
    CreateScreens();
    // No clock may tick while the queued events are handed out: what an input does
    // must not depend on how long the inputs before it took.
    FRMSP->Timer1->stop();
    FRMME->Timer1->stop();
    FRMSP->hide();
    return 0;
}

namespace {

// A session with work in every row, so that every view has something to show.
const QByteArray& BaseImage() {
    static const QByteArray image = [] {
        auto record = std::make_unique<TSessionRecord>();
        ResetSessionRecord(*record);
        record->SessionReference.assign("FUZZ");
        for (int m = 1; m <= 5; ++m) {
            if (m <= 2)
                record->StockPrepared[m] = 1;
            for (int k = 1; k <= 10; ++k) {
                record->SolutionPrepared[m][k] = 1;
                record->SpectrumMeasured[m][k] = k % 2;
            }
        }
        return QByteArray(reinterpret_cast<const char*>(record.get()),
                          static_cast<qsizetype>(SessionRecordSize));
    }();
    return image;
}

bool WriteSessionFile(const QByteArray& bytes) {
    QFile file(QStringLiteral("Sessions/FUZZ.qvs"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The fuzzer never returns to an event loop, so every screen switch would leave its
// update, expose and layout events queued for good (about 30 KB an input). The program
// hands them out between two clicks; so does the target, deferred deletes included,
// which only an explicit request delivers outside every event loop.
void HandQueuedEventsOut() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VisitSessionFile(const QByteArray& bytes) {
    if (WriteSessionFile(bytes) && LoadSession(QStringLiteral("FUZZ")))
        VisitEveryView();
    HandQueuedEventsOut();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The input as the whole file: a short one must be refused without a trace.
    VisitSessionFile(input);
    // The input laid over the start of a complete session, where every field that
    // selects, counts or indexes something lies.
    if (input.size() < static_cast<qsizetype>(SessionRecordSize)) {
        QByteArray image = BaseImage();
        image.replace(0, input.size(), input);
        VisitSessionFile(image);
    }
    return 0;
}

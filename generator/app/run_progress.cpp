#include "generator/app/run_progress.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QProgressBar>
#include <algorithm>

namespace app {

// The run reports between every slot of every node; the bar (which repaints at once on every
// change) and the event loop are served every 40 ms and every 64th report, which keeps the
// window alive without the painting costing more than the run, and moves the bar on a fast
// machine too.
RunProgress::RunProgress(QGroupBox& group, QProgressBar& bar) : group(group), bar(bar) {
    sinceEvents.start();
}

void RunProgress::Progress(int position) {
    pending = std::clamp(position, 0, 110);
}

void RunProgress::CoverPrinted() {
    group.setVisible(true);
    ProcessEvents();
}

void RunProgress::KeepResponsive() {
    // The bar takes every position at once; only the painting waits, so a run that is over
    // before the next paint still moves the bar.
    bar.setValue(pending);
    if (++reports % 64 == 0 || sinceEvents.elapsed() >= 40) ProcessEvents();
}

void RunProgress::ProcessEvents() {
    bar.setValue(pending);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents.restart();
}

} // namespace app

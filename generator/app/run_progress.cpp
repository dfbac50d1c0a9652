#include "generator/app/run_progress.h"

#include "generator/app/window_messages.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace app {

namespace {
constexpr int kPositions = 110;
constexpr int kWhole = 1000;
} // namespace

// The run reports between every slot of every node; the bars (which repaint at once on every
// change) and the event loop are served every 40 ms and every 64th report, which keeps the
// window alive without the painting costing more than the run, and moves the bar on a fast
// machine too.
RunProgress::RunProgress(const RunView& view, std::vector<int> nodes) : view(view), nodes(std::move(nodes)) {
    sinceEvents.start();
    view.whole->setRange(0, kWhole);
    view.whole->setValue(0);
    view.node->setText(messages::KnotenVon(0, int(this->nodes.size())));
}

void RunProgress::Progress(int position) {
    pending = std::clamp(position, 0, kPositions);
}

void RunProgress::CoverPrinted() {
    view.group->setVisible(true);
    ProcessEvents();
}

void RunProgress::NodeStarted(int n) {
    // Numbers without a node of the export run through in no time and keep the count.
    const auto it = std::find(nodes.begin(), nodes.end(), n);
    if (it == nodes.end()) return;
    ordinal = int(it - nodes.begin()) + 1;
    pending = 0;
    view.node->setText(messages::KnotenVon(ordinal, int(nodes.size())));
}

void RunProgress::KeepResponsive() {
    // The bars take every position at once; only the painting waits, so a run that is over
    // before the next paint still moves them.
    ShowPosition();
    if (++reports % 64 == 0 || sinceEvents.elapsed() >= 40) ProcessEvents();
}

void RunProgress::ShowPosition() {
    view.bar->setValue(pending);
    if (nodes.empty() || ordinal == 0) return;
    // The node's own positions end at 100; 110 is the bar's end, never reported.
    const double withinNode = std::min(pending, 100) / 100.0;
    view.whole->setValue(int(kWhole * (ordinal - 1 + withinNode) / double(nodes.size())));
}

void RunProgress::ProcessEvents() {
    ShowPosition();
    QCoreApplication::processEvents();
    sinceEvents.restart();
}

} // namespace app

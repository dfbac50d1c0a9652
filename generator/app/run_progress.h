#pragma once
// The window's side of the document run: the progress group's bar takes the run's positions
// within a node, the status line shows the node among all ("Knoten 3 von 32") with a bar over the
// whole run, and events are handled between pages, so that the window stays painted and its
// "Abbrechen" button can be clicked. The rest of the window is disabled meanwhile.
#include "generator/core/run/document_run.h"

#include <QElapsedTimer>
#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace app {

struct RunView {
    QGroupBox* group = nullptr;    // the progress group, shown after the cover
    QProgressBar* bar = nullptr;   // positions 0..110 within a node
    QLabel* node = nullptr;        // "Knoten n von m"
    QProgressBar* whole = nullptr; // the whole run, 0..1000
};

class RunProgress : public core::RunObserver {
public:
    // `nodes`: the node numbers the run documents, in the order it takes them.
    RunProgress(const RunView& view, std::vector<int> nodes);
    void Progress(int position) override;
    void CoverPrinted() override;
    void KeepResponsive() override;
    void NodeStarted(int n) override;
    bool CancelRequested() override { return cancel; }
    void RequestCancel() { cancel = true; }

private:
    void ShowPosition();
    void ProcessEvents();

    RunView view;
    std::vector<int> nodes;
    QElapsedTimer sinceEvents;
    int pending = 0;
    int reports = 0;
    int ordinal = 0; // of the node the run is in, 1-based; 0 before the first
    bool cancel = false;
};

} // namespace app

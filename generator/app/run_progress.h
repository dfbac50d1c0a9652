#pragma once
// The window's side of the document run: the progress bar moves, the progress group shows after
// the cover, and pending paint events are handled between pages. User input waits until the run
// has ended.
#include "generator/core/document_run.h"

#include <QElapsedTimer>

class QGroupBox;
class QProgressBar;

namespace app {

class RunProgress : public core::RunObserver {
public:
    RunProgress(QGroupBox& group, QProgressBar& bar);
    void Progress(int position) override;
    void CoverPrinted() override;
    void KeepResponsive() override;

private:
    void ProcessEvents();

    QGroupBox& group;
    QProgressBar& bar;
    QElapsedTimer sinceEvents;
    int pending = 0;
    int reports = 0;
};

} // namespace app

#pragma once
// A page template 937 x 609 with one layout panel at 0,0, printed through a report, and the
// content stream of the printed page split into operator lines.
#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/output_stream.h"
#include "pdf/panels.h"
#include "pdf/report.h"
#include "pdf/report_page.h"

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// The object's value as it is written in place.
inline std::string WrittenValue(const pdf::TPdfObject& object) {
    std::string bytes;
    {
        pdf::StringOutputStream out(bytes);
        object.WriteValue(out);
        out.Flush();
    }
    return bytes;
}

inline std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct TemplatePage {
    pdf::TPRPage page{"PRPageTest"};
    pdf::TPRLayoutPanel* panel = nullptr;
    pdf::TPReport report;

    TemplatePage() {
        page.SetBounds(0, 0, 937, 609);
        panel = &page.Add<pdf::TPRLayoutPanel>("PRLayoutPanelTest");
        panel->SetBounds(0, 0, 937, 609);
    }

    // Prints the page once in a new document and returns what its items wrote: the content
    // stream without the default font selection every page starts with.
    std::vector<std::string> Print() {
        report.BeginDocument();
        report.PrintPage(page);
        return Written();
    }
    std::vector<std::string> Written() const {
        auto lines = SplitLines(report.Doc().GetCanvas().ContentStream()->Data());
        if (!lines.empty() && lines.front() == "/F0 10 Tf") lines.erase(lines.begin());
        return lines;
    }
};

} // namespace testing_support

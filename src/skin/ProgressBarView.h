#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include "platform/controls/ProgressBar.h"

#include "skin/WidgetView.h"

class QProgressBar;

namespace tpb::qt {

// A progress bar; its value shows at most once a frame.
class ProgressBarView : public WidgetView {
public:
    ProgressBarView(ProgressBar& bar, QProgressBar* widget);

protected:
    void Apply(Aspect aspect) override;

private:
    void ShowValue();
    ProgressBar& bar_;
    QElapsedTimer shown_;  // since the bar last showed a value
    QTimer frame_;         // shows the latest value at the end of a frame
};

}  // namespace tpb::qt

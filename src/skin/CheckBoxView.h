#pragma once

#include "platform/controls/CheckBox.h"
#include "skin/CheckableView.h"

class QAbstractButton;

namespace tpb::qt {

// A check box, or a check box drawn as a toggle button.
class CheckBoxView : public CheckableView {
public:
    enum class CaptionKind { Mnemonic, Literal };
    CheckBoxView(CheckBox& box, QAbstractButton* button, CaptionKind caption = CaptionKind::Mnemonic);

protected:
    void Apply(Aspect aspect) override;

private:
    CheckBox& box_;
};

}  // namespace tpb::qt

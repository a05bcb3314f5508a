#pragma once

#include <QPointer>

#include "platform/controls/CheckBox.h"
#include "skin/CheckableView.h"

class QAbstractButton;

namespace tpb::qt {

// A check box, or a check box drawn as a toggle button.
class CheckBoxView : public CheckableView {
public:
    enum class CaptionKind { Mnemonic, Literal };
    CheckBoxView(CheckBox& box, QAbstractButton* button, CaptionKind caption = CaptionKind::Mnemonic);
    ~CheckBoxView() override;

protected:
    void Apply(Aspect aspect) override;

private:
    // The button's colour: its own, or for a key's box the checked look.
    void ApplyFace();
    void ApplyPicture();
    void ApplyPictureIfTintChanged();

    CheckBox& box_;
    bool pictureTinted_ = false;
    QPointer<QObject> watch_;
};

}  // namespace tpb::qt

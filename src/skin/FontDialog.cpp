// The font dialog of "Change Font...".
#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <optional>

#include "skin/QtPlatform.h"

namespace tpb::qt {

namespace {

// Qt's own font dialog takes whole sizes only: its size field drops a
// decimal point as it is typed, so that "13.5" became 135. Fonts have
// sizes with fractions, and the key font rounds a chosen size itself, so
// this dialog takes them: a size of up to three digits with up to two
// decimals, "." or "," as the point. OK refuses a size the dialog cannot
// take (none, 0, more than 512) with a beep and leaves the field to mend.
class KeyFontDialog : public QFontDialog {
public:
    KeyFontDialog(const QFont& initial, QWidget* parent) : QFontDialog(initial, parent) {
        // The size field is the one that takes whole numbers.
        for (QLineEdit* edit : findChildren<QLineEdit*>()) {
            if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr) sizeEdit_ = edit;
        }
        sample_ = findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        if (sizeEdit_ == nullptr) return;
        sizeEdit_->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,2})?")), sizeEdit_));
        connect(sizeEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
            fraction_ = text.contains('.') || text.contains(',') ? text : QString();
            ShowSizeInSample();
        });
        // Qt's dialog reads a size with a fraction as 0 and writes that back
        // into the field when another face or style is picked: the size
        // typed stays.
        connect(this, &QFontDialog::currentFontChanged, this, [this] {
            if (!fraction_.isEmpty() && sizeEdit_->text() != fraction_) {
                const QSignalBlocker quiet(sizeEdit_);
                sizeEdit_->setText(fraction_);
            }
            ShowSizeInSample();
        });
    }

    // The size in the field, or nothing when it holds none the dialog can
    // take.
    std::optional<double> TypedSize() const {
        if (sizeEdit_ == nullptr) return std::nullopt;
        QString text = sizeEdit_->text();
        text.replace(',', '.');
        bool number = false;
        const double size = QLocale::c().toDouble(text, &number);
        if (!number || size < 1 || size > 512) return std::nullopt;
        return size;
    }

protected:
    void done(int result) override {
        if (result == QDialog::Accepted && sizeEdit_ != nullptr && !TypedSize()) {
            QApplication::beep();
            sizeEdit_->setFocus();
            sizeEdit_->selectAll();
            return;
        }
        QFontDialog::done(result);
    }

private:
    // The sample shows the size as typed, fraction and all.
    void ShowSizeInSample() {
        const std::optional<double> size = TypedSize();
        if (sample_ == nullptr || !size) return;
        QFont font = sample_->font();
        if (font.pointSizeF() == *size) return;
        font.setPointSizeF(*size);
        sample_->setFont(font);
    }

    QLineEdit* sizeEdit_ = nullptr;
    QLineEdit* sample_ = nullptr;
    QString fraction_;  // the size last typed, when it has a fraction
};

}  // namespace

std::optional<FontSpec> QtPlatform::ChooseFont(const FontSpec& preset) {
    // The dialog lists the fonts the system has: it starts on the face that
    // stands in for a font the system lacks ("MS Sans Serif"), so that its
    // style (bold, italic) shows.
    QFont initial = ToQFont(preset);
    const QString shownFamily = QFontInfo(initial).family();
    initial.setFamily(shownFamily);
    KeyFontDialog dialog(initial, dialogParent_);
    // The size field above is Qt's own dialog's.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    FontSpec spec;
    // A face left as the dialog showed it is the layout's own font under
    // the name the layout gives it, not the face standing in for it here.
    spec.name = chosen.family() == shownFamily ? preset.name : FromQString(chosen.family());
    spec.size = static_cast<float>(dialog.TypedSize().value_or(chosen.pointSizeF()));
    spec.bold = chosen.bold();
    spec.italic = chosen.italic();
    if (spec.name.empty() || spec.size <= 0) return std::nullopt;
    return spec;
}

}  // namespace tpb::qt

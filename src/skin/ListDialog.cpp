// The chooser of one entry of a list: a prompt, the list, OK and Cancel.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "skin/QtPlatform.h"

namespace tpb::qt {

std::optional<int> QtPlatform::ChooseFromList(const ListDialogOptions& options) {
    QDialog dialog(dialogParent_);
    dialog.setObjectName("ListDialog");
    dialog.setWindowTitle(ToQString(options.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(ToQString(options.prompt), &dialog);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    auto* list = new QListWidget(&dialog);
    list->setObjectName("lstEntries");
    for (const std::string& entry : options.entries) list->addItem(ToQString(entry));
    list->setCurrentRow(0);
    // The list is named by its prompt, as a screen reader names a list by
    // the label that leads to it.
    prompt->setBuddy(list);
    list->setAccessibleName(prompt->text());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(prompt);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click or Enter on an entry takes it, as in a file dialog.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    // Nothing chosen, nothing to accept.
    QObject::connect(list, &QListWidget::currentRowChanged, buttons,
                     [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list->currentRow() >= 0);
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return list->currentRow();
}

}  // namespace tpb::qt

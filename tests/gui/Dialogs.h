// Answers the program's modal dialogs from a test, as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace tpb::test {

// Answers the next modal dialog of the kind `answer` takes, as soon as it
// shows: `answer` returns false for a dialog that is not (yet) the one it
// waits for, and is asked again a moment later.
inline void WhenModal(std::function<bool(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !answer(modal)) return;
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

// Types a path into the next file dialog and accepts it; `then` runs next,
// to answer what the command shows after the dialog.
inline void AnswerFileDialog(const QString& path, std::function<void()> then = {}) {
    auto seen = std::make_shared<int>(0);
    WhenModal([path, then, seen](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) return false;
        // A dialog that has just opened still lists its folder, and selects
        // the proposed file again once it has: the user types after that.
        if (++*seen < 5) return false;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        EXPECT_NE(name, nullptr);
        if (name == nullptr) return false;
        name->setText(path);
        QTimer::singleShot(0, dialog, [dialog, name, path] {
            if (name->text() != path) name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        if (then) then();
        return true;
    });
}

inline void AnswerMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    WhenModal([button, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || box->button(button) == nullptr) return false;
        if (text != nullptr) *text = box->text();
        box->button(button)->click();
        return true;
    });
}

// For as long as it lives, answers every message box with its default
// button and keeps the texts: for steps that should show none.
class MessageBoxRecorder {
public:
    MessageBoxRecorder() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(0);
            }
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};

}  // namespace tpb::test

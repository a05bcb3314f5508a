#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Form.h"

class QMenuBar;
class QMimeData;

namespace tpb::qt {

// A top-level window with an optional menu bar above its client area.
class FormWindow : public QWidget, public IWindowView {
    Q_OBJECT
public:
    FormWindow(Form& form, bool withMenuBar, QWidget* parent, Qt::WindowFlags flags);
    ~FormWindow() override;

    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // The user cannot change the window's size.
    void SetFixedBorder(bool fixed) { fixedBorder_ = fixed; }

    void OnChanged(Aspect aspect) override;
    WindowGeometry RequestGeometry(float left, float top, float width, float height) override;
    WindowGeometry RequestClientSize(float clientWidth, float clientHeight) override;
    // The lock freezes the client area; freezing the top-level window itself
    // would lose the first expose of a window that was just shown. Once it
    // has been drawn, a window that holds looks keeps painting instead, but
    // its controls show what changed on them only when the lock ends: Qt
    // draws a frozen window all again when it thaws, where this draws only
    // the controls that changed. Locks nest.
    void SetUpdatesEnabled(bool enabled) override;
    void HoldLooksWhenLocked();

    // Asked before the window closes; spontaneous when the window system
    // asks (the user), not the program. Returns true to keep it open.
    std::function<bool(bool spontaneous)> onClose;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;
    // Files dropped from a file manager: the window takes a drag when one
    // of its local files is accepted, and hands all of them over on a drop.
    void AcceptFileDrops(std::function<bool(const std::string& path)> accepts,
                         std::function<void(const std::vector<std::string>& paths)> dropped);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The form's caption as the window's title; in a window with a menu bar
    // a "*" follows it while the window is modified (setWindowModified).
    QString Title() const;
    int MenuHeight() const;
    QMargins Decoration() const;
    WindowGeometry CurrentGeometry() const;
    void LayOutClient();
    void ReportToForm();
    void FocusLastControl();
    bool TakesDrop(const QMimeData* data) const;

    std::function<bool(const std::string& path)> acceptsFile_;
    std::function<void(const std::vector<std::string>& paths)> filesDropped_;

    Form& form_;
    QMenuBar* menuBar_ = nullptr;
    // The menu bar's height as last measured; -1 when it must be measured.
    mutable int menuHeight_ = -1;
    QWidget* client_ = nullptr;
    bool applying_ = false;
    bool fixedBorder_ = false;
    bool holdsLooks_ = false;
    bool drawn_ = false;
    int locks_ = 0;
    bool lockFroze_ = false;
    // The form's pointer waits until the window shows.
    bool pointerPending_ = false;
};

}  // namespace tpb::qt

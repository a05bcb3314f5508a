// Opening and saving layout files, the display modes, and resizing the
// layout window while "Set Default Keyboard Size" waits.
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <string>
#include <vector>

#include "app/Program.h"
#include "gui/Dialogs.h"
#include "interactions/Interactions.h"
#include "platform/Numbers.h"

namespace tpb::bench {

namespace {

void WriteLayout(Session& s, const std::string& path) {
    if (const IoStatus written = s.program.layoutFile.Write(path); !written) {
        throw std::runtime_error("cannot write " + path + ": " + written.reason);
    }
    Settle(s.paints);
}

// A file dragged from a file manager and dropped on the layout window.
void DropFile(QWidget* window, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPointF centre(window->width() / 2.0, window->height() / 2.0);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

void EnterWithFile(QWidget* window, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(window->width() / 2, window->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
}

}  // namespace

void OpenAndSave(Session& s) {
    // Two files of the layout, one key apart, opened by turns: every open
    // changes what the window shows.
    const std::string stem = s.folder + "/layout-" + std::to_string(s.keys);
    const std::string files[2] = {stem + "-a.cfg", stem + "-b.cfg"};
    WriteLayout(s, files[0]);
    const KeyIndex widened = s.VisibleKeys()[0];
    LayoutKey& moved = s.program.doc.keys[static_cast<std::size_t>(widened)];
    const KeyGeometry was = KeyGeometry::Of(moved);
    moved.Move(was.left, was.top, was.width + PixelsToTwipsX(2), was.height);
    s.program.designer.RecordKeyDesign(widened);
    WriteLayout(s, files[1]);
    was.ApplyTo(moved);
    s.program.designer.RecordKeyDesign(widened);
    s.program.doc.Changed = false;

    QWidget* layout = s.skin.DesignerWindow();
    Series& open = s.NewSeries("Open layout file (dropped on the window)");
    std::vector<KeyGeometry> seen[2];
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        const std::string& path = files[i % 2];
        EnterWithFile(layout, path);
        s.Event(open, i < s.warmUps, true, [&] { DropFile(layout, path); });
        if (s.program.doc.FileName != path || s.VisibleKeys().size() != static_cast<std::size_t>(s.keys)) {
            Fail(open, "the layout was not opened");
        }
        std::vector<KeyGeometry>& first = seen[i % 2];
        if (first.empty()) first = s.Geometry();
        if (s.Geometry() != first) Fail(open, "the keys are not where the file puts them");
    }
    if (seen[0] == seen[1]) Fail(open, "both files gave the same layout");

    Series& save = s.NewSeries("Save layout file (Ctrl+S)");
    const QString path = QString::fromStdString(s.program.doc.FileName);
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        QFile::remove(path);
        s.Event(save, i < s.warmUps, false, [&] { Chord(layout, Qt::Key_S, Qt::ControlModifier); });
        if (QFile(path).size() <= 0) Fail(save, "the file was not written");
    }

    // A layout that changed since it was opened or saved has its file
    // computed afresh: a key three pixels wider or narrower before each save.
    Series& changed = s.NewSeries("Save layout file after a change (Ctrl+S)");
    const KeyGeometry start = KeyGeometry::Of(moved);
    std::string last;
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        moved.Move(start.left, start.top, start.width + PixelsToTwipsX(3 * (i % 2)), start.height);
        s.program.designer.RecordKeyDesign(widened);
        s.program.doc.Changed = true;
        Settle(s.paints);
        QFile::remove(path);
        s.Event(changed, i < s.warmUps, false, [&] { Chord(layout, Qt::Key_S, Qt::ControlModifier); });
        QFile file(path);
        const std::string written = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        if (written.empty()) Fail(changed, "the file was not written");
        if (written == last) Fail(changed, "the change did not reach the file");
        last = written;
    }
}

void DisplayModes(Session& s) {
    s.ShowPage(Pages::Sizing);
    const char* names[] = {"Display mode: Return To Design Mode", "Display mode: Default Keyboard Size",
                           "Display mode: Switch To Small Keycaps Size", "Display mode: Minimum Keyboard Size"};
    std::vector<Series*> series(4);
    for (int mode : {1, 2, 3, 0}) series[static_cast<std::size_t>(mode)] = &s.NewSeries(names[mode]);
    for (int i = 0; i < s.warmUps + s.events; ++i) {
        for (int mode : {1, 2, 3, 0}) {
            Series& to = *series[static_cast<std::size_t>(mode)];
            QWidget* option = s.Widget(s.program.main.chkShow[static_cast<std::size_t>(mode)]);
            s.Event(to, i < s.warmUps, true, [&] { Click(option); });
            if (s.program.doc.DisplayMode != mode) Fail(to, "the display mode did not change");
        }
    }
}

void ResizeDuringDefaultSize(Session& s) {
    s.ShowPage(Pages::Sizing);
    Series& series = s.NewSeries("Resize step, Set Default Keyboard Size");
    qt::FormWindow* layout = s.skin.DesignerWindow();
    frmDesigner& designer = s.program.designer;
    bool resized = false;
    // Once the command waits for the user: the window's corner dragged out,
    // two pixels across and one down a step, each step a size the window
    // has not had before (as a real drag gives), then a key, and the size
    // declined. Growing is always allowed; the window shows the default
    // size fitted around the keys, and a smaller one may not hold them.
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!designer.State().SizingInProgress()) return;
        user.stop();
        const QSize base = layout->size();
        for (int i = 0; i < s.warmUps + s.events; ++i) {
            const QSize size = base + QSize(2 * (i + 1), i + 1);
            const std::vector<KeyGeometry> before = s.Geometry();
            s.Event(series, i < s.warmUps, true, [&] { layout->resize(size); });
            if (designer.Me.Width() != PixelsToTwipsX(size.width())) Fail(series, "the window refused the size");
            if (s.Geometry() == before) Fail(series, "the keys were not scaled with the window");
        }
        resized = true;
        test::AnswerMessageBox(QMessageBox::Cancel);
        Chord(layout, Qt::Key_Space);
    });
    user.start();
    test::AnswerMessageBox(QMessageBox::Ok);
    const bool watched = s.ExpectDialogs(true);
    Click(s.Widget(s.program.main.cmdOptionsSize[1]));
    s.ExpectDialogs(watched);
    Settle(s.paints);
    if (!resized) Fail(series, "the command did not wait for the user");
    if (designer.State().SizingInProgress() || s.program.doc.DisplayMode != 0) {
        Fail(series, "the command did not end");
    }
}

}  // namespace tpb::bench

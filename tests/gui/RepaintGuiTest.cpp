// What the windows repaint: a display-mode switch paints each key once, and
// a layout file is read without either window painting.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"

namespace tpb {
namespace {

// Counts paint events, per widget, of the widgets in the watched areas while
// `counting` says so.
class PaintCounter : public QObject {
public:
    PaintCounter(std::vector<QWidget*> areas, std::function<bool()> counting)
        : areas_(std::move(areas)), counting_(std::move(counting)) {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Of(const QWidget* widget) const {
        const auto it = counts_.find(widget);
        return it == counts_.end() ? 0 : it->second;
    }
    // The paints of the widgets in one area.
    int In(const QWidget* area) const {
        int n = 0;
        for (const auto& [widget, count] : counts_) n += widget == area || area->isAncestorOf(widget) ? count : 0;
        return n;
    }
    void Clear() { counts_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && counting_()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            for (const QWidget* area : areas_) {
                if (widget == area || area->isAncestorOf(widget)) ++counts_[widget];
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QWidget*> areas_;
    std::function<bool()> counting_;
    std::map<const QWidget*, int> counts_;
};

// Every key on the layout, all 118, in a grid that fills the surface with
// none covering another.
void LayOutAllKeys(test::Gui& gui) {
    Program& p = gui.program;
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) p.main.chkKey[static_cast<std::size_t>(k)].SetValue(1);
    const float spaceX = p.doc.SpaceX, spaceY = p.doc.SpaceY;
    const int columns = 12, rows = 10;
    const float width = (p.designer.Frame.Width() - spaceX) / columns - spaceX;
    const float height = (p.designer.Frame.Height() - spaceY) / rows - spaceY;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        p.doc.keys[static_cast<std::size_t>(k)].Move(spaceX + static_cast<float>(k % columns) * (width + spaceX),
                                                     spaceY + static_cast<float>(k / columns) * (height + spaceY),
                                                     width, height);
        p.designer.RecordKeyDesign(k);
    }
    QApplication::processEvents();
}

TEST(RepaintGui, ADisplayModeSwitchPaintsEachKeyOnce) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    Program& p = gui.program;
    LayOutAllKeys(gui);
    for (KeyIndex k = 0; k < KeyCount; ++k) ASSERT_TRUE(gui.skin.KeyWidget(k)->isVisible()) << k;
    QTest::mouseClick(gui.skin.TabBar(), Qt::LeftButton, Qt::NoModifier, gui.skin.TabBar()->tabRect(3).center());
    QApplication::processEvents();
    PaintCounter paints({gui.skin.Surface()}, [] { return true; });
    for (int mode : {1, 3, 2, 0}) {
        paints.Clear();
        auto* option = qobject_cast<QRadioButton*>(gui.skin.WidgetOf(p.main.chkShow[static_cast<std::size_t>(mode)]));
        ASSERT_NE(option, nullptr);
        QTest::mouseClick(option, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(p.doc.DisplayMode, mode);
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            EXPECT_EQ(paints.Of(gui.skin.KeyWidget(k)), 1) << "key " << k << " in display mode " << mode;
        }
    }
}

// The file named on the command line and a file chosen with Open: neither
// window paints its client area while the file is applied (the frame around
// it, a menu bar, may follow a resize), and both show the layout afterwards.
TEST(RepaintGui, ReadingALayoutPaintsNeitherWindowUntilItIsRead) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/all.cfg";
    {
        test::Gui maker;
        LayOutAllKeys(maker);
        ASSERT_TRUE(maker.program.layoutFile.Write(path));
    }
    test::Gui gui({path});
    ASSERT_TRUE(gui.started);
    QWidget* main = gui.skin.MainWindow()->Client();
    QWidget* layout = gui.skin.DesignerWindow()->Client();
    bool reading = false;
    PaintCounter during({main, layout}, [&reading] { return reading; });
    PaintCounter after({main, layout}, [&reading] { return !reading; });

    // What start-up left to draw is drawn first.
    QApplication::processEvents();
    reading = true;
    gui.program.main.OpenFileArgument();
    reading = false;
    ASSERT_EQ(gui.program.doc.FileName, path);
    EXPECT_EQ(during.In(main), 0);
    EXPECT_EQ(during.In(layout), 0);
    QApplication::processEvents();
    EXPECT_EQ(after.Of(gui.skin.KeyWidget(30)), 1);
    EXPECT_EQ(after.Of(gui.skin.CheckBoxWidget(30)), 1);

    // Open: counted while the file is being read.
    PaintCounter open({main, layout}, [&gui] { return gui.program.doc.LoadingLayout; });
    after.Clear();
    test::AnswerFileDialog(QString::fromStdString(path));
    gui.program.main.mnuFileOpen.UserClick();
    QApplication::processEvents();
    ASSERT_EQ(gui.program.doc.FileName, path);
    EXPECT_EQ(open.In(main), 0);
    EXPECT_EQ(open.In(layout), 0);
    EXPECT_GE(after.Of(gui.skin.KeyWidget(30)), 1);
    // The box was on before and is on again: it is not drawn again.
    EXPECT_TRUE(static_cast<QAbstractButton*>(gui.skin.CheckBoxWidget(30))->isChecked());
}

// Open switches every key box off and then on as the file says; the main
// window draws only the boxes whose state the new file changes.
TEST(RepaintGui, OpeningALayoutRedrawsOnlyTheKeyBoxesThatChange) {
    QTemporaryDir dir;
    const std::string all = dir.path().toStdString() + "/all.cfg";
    const std::string fewer = dir.path().toStdString() + "/fewer.cfg";
    {
        test::Gui maker;
        LayOutAllKeys(maker);
        ASSERT_TRUE(maker.program.layoutFile.Write(all));
        maker.program.main.chkKey[30].SetValue(0);
        maker.program.main.chkKey[75].SetValue(0);
        QApplication::processEvents();
        ASSERT_TRUE(maker.program.layoutFile.Write(fewer));
    }
    test::Gui gui({all});
    ASSERT_TRUE(gui.started);
    gui.program.main.OpenFileArgument();
    QApplication::processEvents();
    PaintCounter paints({gui.skin.MainWindow()->Client()}, [] { return true; });
    const auto box = [&gui](int k) { return static_cast<QAbstractButton*>(gui.skin.CheckBoxWidget(k)); };

    for (const std::string& path : {fewer, all}) {
        SCOPED_TRACE(path);
        const bool withBoth = path == all;
        paints.Clear();
        test::AnswerFileDialog(QString::fromStdString(path));
        gui.program.main.mnuFileOpen.UserClick();
        QApplication::processEvents();
        ASSERT_EQ(gui.program.doc.FileName, path);
        for (int k : {30, 75}) {
            EXPECT_EQ(box(k)->isChecked(), withBoth) << k;
            EXPECT_EQ(gui.program.main.chkKey[static_cast<std::size_t>(k)].Checked(), withBoth) << k;
            EXPECT_GE(paints.Of(box(k)), 1) << k;
        }
        for (int k : {0, 31, 74, 116}) {
            EXPECT_TRUE(box(k)->isChecked()) << k;
            EXPECT_EQ(paints.Of(box(k)), 0) << k;
        }
    }
}

}  // namespace
}  // namespace tpb

// What a user sees who sees less: a checked key box that stands apart from
// an unchecked one, pictures that stay visible in a dark palette or under a
// dark style sheet, the focus shown from the start, and unsaved changes
// marked in the windows' captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <map>

#include "gui/Dialogs.h"
#include "gui/GuiFixture.h"
#include "skin/QtViews.h"

namespace tpb {
namespace {

QImage Look(QWidget* widget) {
    QApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most of a picture has: a button's face.
QColor Face(const QImage& image) {
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
    }
    QRgb most = 0;
    int best = -1;
    for (const auto& [colour, n] : count) {
        if (n > best) most = colour, best = n;
    }
    return QColor(most);
}

// The colour of a button's face beside its caption: inside the edge, half
// way down (the style's shading runs from top to bottom).
QColor Ground(const QImage& image) { return QColor(image.pixel(4, image.height() / 2)); }

// How many pixels inside the button's edge are close to `colour`.
int PixelsLike(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            const QColor c(image.pixel(x, y));
            n += std::abs(qGray(c.rgb()) - qGray(colour.rgb())) < 60 ? 1 : 0;
        }
    }
    return n;
}

// A dark desktop palette: white text on black.
QPalette Dark() {
    QPalette dark(QColor(0, 0, 0), QColor(0, 0, 0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(255, 255, 255));
    return dark;
}

// A key's box checked differs from one unchecked by a contrast of at least
// 3:1, in the usual palette and in a dark one: the faces as drawn on screen.
TEST(SeeingGui, ACheckedKeyBoxStandsApart) {
    const QPalette saved = QApplication::palette();
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "usual");
        if (dark) QApplication::setPalette(Dark());
        {
            test::Gui gui;
            ASSERT_TRUE(gui.started);
            QWidget* box = gui.skin.CheckBoxWidget(14);
            const QColor unchecked = Ground(Look(box));
            QTest::mouseClick(box, Qt::LeftButton);
            ASSERT_TRUE(gui.program.main.chkKey[14].Checked());
            const QColor checked = Ground(Look(box));
            EXPECT_GE(qt::Contrast(checked, unchecked), 3.0)
                << unchecked.name().toStdString() << " " << checked.name().toStdString();
        }
        QApplication::setPalette(saved);
    }
}

// The pictures of the keys' boxes are drawn dark on a clear ground: in a
// dark palette, or under a style sheet that paints buttons black with white
// text, they take the light colour of the text and do not vanish.
TEST(SeeingGui, PicturesFollowADarkPaletteOrStyleSheet) {
    const QPalette saved = QApplication::palette();
    const KeyIndex leftArrow = 68;
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        if (look == 1) QApplication::setPalette(Dark());
        if (look == 2) qApp->setStyleSheet("QPushButton { background: black; color: white; }");
        {
            test::Gui gui;
            ASSERT_TRUE(gui.started);
            const QImage image = Look(gui.skin.CheckBoxWidget(leftArrow));
            const QColor text = look == 0 ? QColor(Qt::black) : QColor(Qt::white);
            const QColor ground = Face(image);
            EXPECT_GE(qt::Contrast(text, ground), 3.0) << ground.name().toStdString();
            // The arrow's stroke shows in the text's colour.
            EXPECT_GT(PixelsLike(image, text), 10);
        }
        QApplication::setPalette(saved);
        qApp->setStyleSheet(QString());
    }
}

// The focus shows from the start, before any key has moved it.
TEST(SeeingGui, TheFocusShowsFromTheStart) {
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QApplication::processEvents();
    EXPECT_TRUE(gui.skin.MainWindow()->testAttribute(Qt::WA_KeyboardFocusChange));
}

// Unsaved changes show in both windows' captions, as a screen reader reads
// them too; saving clears the mark.
TEST(SeeingGui, UnsavedChangesMarkTheCaptions) {
    QTemporaryDir dir;
    test::Gui gui;
    ASSERT_TRUE(gui.started);
    QWidget* windows[] = {gui.skin.MainWindow(), gui.skin.DesignerWindow()};
    for (QWidget* w : windows) {
        EXPECT_TRUE(w->windowTitle().endsWith("[*]"));
        EXPECT_FALSE(w->isWindowModified());
    }
    QTest::mouseClick(gui.skin.CheckBoxWidget(14), Qt::LeftButton);
    QTest::qWait(50);
    for (QWidget* w : windows) EXPECT_TRUE(w->isWindowModified()) << w->objectName().toStdString();
    test::AnswerFileDialog(dir.filePath("seen.cfg"));
    gui.program.main.mnuFileSaveAs.UserClick();
    QTest::qWait(50);
    for (QWidget* w : windows) EXPECT_FALSE(w->isWindowModified()) << w->objectName().toStdString();
}

}  // namespace
}  // namespace tpb

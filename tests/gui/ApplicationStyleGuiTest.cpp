// The application's style: the toolkit's own, with the overflow icons of
// toolbars and menu bars loaded only when they are drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "skin/ApplicationStyle.h"

namespace tpb {
namespace {

// The toolkit's own style, counting the standard icons asked of it.
class CountingStyle : public QProxyStyle {
public:
    // asked_ refers to the caller's counter, so that counter must outlive this style and every
    // icon it hands out.
    explicit CountingStyle(int& asked) : QProxyStyle(QStyleFactory::create("Fusion")), asked_(asked) {}
    // Each request is counted before it is passed on, so a test can tell whether and when the
    // application style asked its base style.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        ++asked_;
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    int& asked_;
};

// Both icons are drawn at 16 by 16 pixels, so they can be compared as images whatever way each was
// built.
QImage Picture(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

TEST(ApplicationStyle, TheOverflowIconsAreTakenWhenFirstDrawnAndLookTheSame) {
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        int asked = 0;
        std::unique_ptr<QStyle> style(qt::NewApplicationStyle(new CountingStyle(asked)));
        const QIcon icon = style->standardIcon(which);
        const QIcon copy = icon;
        // Nothing has been drawn yet, so the base style must not have been asked, not even for the
        // copy.
        EXPECT_EQ(asked, 0) << which;
        const QImage drawn = Picture(icon);
        // The first drawing is what makes the application style ask its base style, exactly once.
        EXPECT_EQ(asked, 1) << which;
        std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
        const QImage expected = Picture(plain->standardIcon(which));
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(drawn, expected) << which;
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), plain->standardIcon(which).availableSizes());
        // The copy taken before the first drawing still draws the same picture after the original
        // has loaded.
        EXPECT_EQ(Picture(copy), expected);
        EXPECT_EQ(Picture(icon), expected);
        // Later drawings may ask the base style once more, but never more than twice in all.
        EXPECT_LE(asked, 2) << which;
    }
}

TEST(ApplicationStyle, OtherStandardIconsComeStraightFromTheStyle) {
    int asked = 0;
    std::unique_ptr<QStyle> style(qt::NewApplicationStyle(new CountingStyle(asked)));
    const QIcon warning = style->standardIcon(QStyle::SP_MessageBoxWarning);
    // Any other icon reaches the base style at the moment it is requested, not when it is drawn.
    EXPECT_EQ(asked, 1);
    std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    EXPECT_EQ(Picture(warning), Picture(plain->standardIcon(QStyle::SP_MessageBoxWarning)));
}

// The program's menu bars carry the style's overflow button.
TEST(ApplicationStyle, AMenuBarsOverflowButtonShowsTheStylesIcon) {
    QMenuBar bar;
    auto* overflow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(overflow, nullptr);
    // The application's style stands over the one the toolkit chose.
    auto* application = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(application, nullptr);
    ASSERT_FALSE(application->baseStyle()->name().isEmpty());
    // A fresh style of the same name as the base style gives the picture the menu bar's button
    // should show.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(application->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Picture(overflow->icon()), Picture(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
}

}  // namespace
}  // namespace tpb

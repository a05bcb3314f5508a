#include "skin/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

#include "platform/Numbers.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CommandButton.h"
#include "skin/QtPlatform.h"
#include "skin/QtViews.h"
#include "texts/AccessibleTexts.h"

namespace tpb::qt {

Accessibility* Accessibility::current_ = nullptr;

namespace {

// A widget described by its Description: its role and texts from there, the
// rest (place, focus, visibility, children) as the toolkit gives it. A
// check box drawn as a toggle button stays a check box that can be toggled.
class DescribedWidget : public QAccessibleWidget {
public:
    DescribedWidget(QWidget* widget, const Accessibility::Description& description)
        : QAccessibleWidget(widget, description.role), description_(description) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && description_.name) return description_.name();
        if (t == QAccessible::Description && description_.description) return description_.description();
        // The toolkit describes a widget by its tooltip, which the program
        // wraps in markup to keep its lines: a screen reader gets the text.
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && Qt::mightBeRichText(text)) {
            return QTextDocumentFragment::fromHtml(text).toPlainText();
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const QAbstractButton* button = Button()) {
            s.checkable = true;
            s.checked = button->isChecked();
        }
        if (description_.selected && description_.selected()) s.selected = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Button() != nullptr && widget()->isEnabled()) names << toggleAction() << pressAction();
        return names;
    }

    void doAction(const QString& action) override {
        QAbstractButton* button = Button();
        if (button != nullptr && button->isEnabled() && (action == toggleAction() || action == pressAction())) {
            button->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        return button != nullptr && button->isCheckable() ? button : nullptr;
    }

    // A copy: the widget's entry may go before a screen reader lets go of
    // the interface.
    Accessibility::Description description_;
};

QString Text(const std::string& text) { return ToQString(text); }

// A caption as a screen reader reads it: without its access-key mark, "&&"
// read as "&".
QString WithoutAccessKey(QString caption) {
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// An option button: the program keeps one button of its group selected
// itself, so the toolkit's own exclusiveness is off, and the toolkit would
// call the button a check box. It is a radio button, named by its caption.
Accessibility::Description OptionButtonDescription(const QRadioButton* button) {
    return {QAccessible::RadioButton,
            [button = QPointer<const QRadioButton>(button)] {
                if (button.isNull()) return QString();
                return button->accessibleName().isEmpty() ? WithoutAccessKey(button->text()) : button->accessibleName();
            },
            {},
            {},
            {}};
}

// Names its widget by a control's caption each time the widget shows.
class NameOnShow : public QObject {
public:
    NameOnShow(QWidget* widget, const Control& captioned) : QObject(widget), captioned_(captioned) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setAccessibleName(Text(captioned_.Caption()));
        return false;
    }

private:
    const Control& captioned_;
};

}  // namespace

Accessibility::Accessibility(const MessageTable& messages) : messages_(messages) {
    // Installed once for the process; it answers only while an Accessibility
    // is there, and only for the widgets given to it.
    static const bool installed = [] {
        QAccessible::installFactory(&Accessibility::Factory);
        return true;
    }();
    (void)installed;
    current_ = this;
}

Accessibility::~Accessibility() {
    if (current_ == this) current_ = nullptr;
}

void Accessibility::Add(QWidget* widget, Description description) {
    widgets_[widget] = std::move(description);
    // The toolkit may have described the widget already, while it was being
    // built: that description gives way to this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && dynamic_cast<DescribedWidget*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    QObject::connect(widget, &QObject::destroyed, [this](QObject* gone) {
        if (current_ == this) widgets_.erase(gone);
    });
}

namespace {

PixelPlace PlaceOf(const Control& key) {
    return {TwipsToPixelsX(key.Left()), TwipsToPixelsY(key.Top()), TwipsToPixelsX(key.Width()),
            TwipsToPixelsY(key.Height())};
}

}  // namespace

void Accessibility::AddLayoutKey(QWidget* widget, const CommandButton& key, int index) {
    const MessageTable& messages = messages_;
    Description d;
    d.role = QAccessible::Button;
    d.name = [&messages, index] { return Text(KeyName(messages, index)); };
    d.description = [&messages, &key, index] {
        return AccessibleToolTip(KeyAccessibleDescription(messages, index, key.Caption(), MarkOfColor(key.BackColor()),
                                                          PlaceOf(key), key.ToolTipText()));
    };
    d.selected = [&key] {
        const KeyMark mark = MarkOfColor(key.BackColor());
        return mark == KeyMark::Selected || mark == KeyMark::Template;
    };
    d.announcement = [&messages, &key, index](Aspect aspect) {
        if (aspect == Aspect::Geometry) return Text(KeyMovedAnnouncement(messages, index, PlaceOf(key)));
        return Text(KeyMarkText(messages, MarkOfColor(key.BackColor())));
    };
    Add(widget, std::move(d));
}

void Accessibility::AddKeyCheckBox(QWidget* widget, const CheckBox& box, int index) {
    const MessageTable& messages = messages_;
    Description d;
    d.role = QAccessible::CheckBox;
    d.name = [&messages, index] { return Text(KeyName(messages, index)); };
    // What the box shows when that is not the key's name, then its tooltip.
    d.description = [&messages, &box, index] {
        QString text = Text(KeyCaptionText(messages, index, box.Caption()));
        const QString tip = AccessibleToolTip(box.ToolTipText());
        if (!text.isEmpty() && !tip.isEmpty()) text += QLatin1String(". ");
        return text + tip;
    };
    Add(widget, std::move(d));
}

void Accessibility::AddLayoutSurface(QWidget* surface) {
    const MessageTable& messages = messages_;
    Add(surface, {QAccessible::Pane, [&messages] { return Text(LayoutSurfaceName(messages)); }, {}, {}, {}});
}

void Accessibility::AddSelectBox(QWidget* selectBox) {
    const MessageTable& messages = messages_;
    Add(selectBox, {QAccessible::Indicator, [&messages] { return Text(SelectBoxName(messages)); }, {}, {}, {}});
}

void Accessibility::AddWindow(QWidget* window, QAccessible::Role role) { Add(window, {role, {}, {}, {}, {}}); }

void Accessibility::AddNamedAs(QWidget* widget, QAccessible::Role role, const Control& captioned) {
    Add(widget, {role, [&captioned] { return Text(captioned.Caption()); }, {}, {}, {}});
}

void Accessibility::NameWhenShownAs(QWidget* widget, const Control& captioned) { new NameOnShow(widget, captioned); }

void Accessibility::AddPage(QWidget* page, const QTabBar* tabs, int tab) {
    Add(page, {QAccessible::Pane,
               [tabs = QPointer<const QTabBar>(tabs), tab] {
                   // The tab's caption without its access-key mark.
                   return tabs.isNull() ? QString() : WithoutAccessKey(tabs->tabText(tab));
               },
               {},
               {},
               {}});
}

void Accessibility::KeyChanged(QWidget* widget, Aspect aspect) {
    // Only a screen reader or another assistive tool listens. Without one
    // the toolkit would still look up each key's interface for every event:
    // a rescaled layout sends hundreds of them.
    if (widget == nullptr || !QAccessible::isActive()) return;
    auto send = [widget](QAccessible::Event type) {
        QAccessibleEvent event(widget, type);
        QAccessible::updateAccessibility(&event);
    };
    switch (aspect) {
        case Aspect::Caption:
        case Aspect::Image: send(QAccessible::NameChanged); break;
        case Aspect::BackColor: {
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(widget, changed);
            QAccessible::updateAccessibility(&event);
            send(QAccessible::DescriptionChanged);
            break;
        }
        // The description says where the key is.
        case Aspect::Geometry:
            send(QAccessible::LocationChanged);
            send(QAccessible::DescriptionChanged);
            break;
        default: return;
    }
    if (aspect == Aspect::Geometry || aspect == Aspect::BackColor) AnnounceSoon(widget, aspect);
}

void Accessibility::AnnounceSoon(QWidget* widget, Aspect aspect) {
    if (!widget->hasFocus() || current_ == nullptr || !current_->widgets_.count(widget)) return;
    // The aspects still to say, kept on the widget until the step is over.
    static const char* const Pending = "tpbAnnounce";
    const unsigned bit = 1U << static_cast<unsigned>(aspect);
    const unsigned pending = widget->property(Pending).toUInt();
    widget->setProperty(Pending, pending | bit);
    if (pending != 0) return;
    QTimer::singleShot(0, widget, [widget] {
        const unsigned aspects = widget->property(Pending).toUInt();
        widget->setProperty(Pending, 0U);
        if (current_ == nullptr || !widget->hasFocus()) return;
        const auto found = current_->widgets_.find(widget);
        if (found == current_->widgets_.end() || !found->second.announcement) return;
        QStringList said;
        for (Aspect a : {Aspect::Geometry, Aspect::BackColor}) {
            if ((aspects & (1U << static_cast<unsigned>(a))) != 0) said << found->second.announcement(a);
        }
        Announce(widget, said.join(QLatin1String(", ")));
    });
}

void Accessibility::Announce(QWidget* widget, const QString& text) {
    if (widget == nullptr || text.isEmpty() || current_ == nullptr || !QAccessible::isActive()) return;
    // A new notification each time: a screen reader that keeps the texts
    // it has read would read an old one again. It never shows on the
    // screen, and goes once it has surely been read.
    auto* note = new QWidget(widget->window());
    note->setObjectName(QStringLiteral("Announcement"));
    note->hide();
    current_->Add(note, {QAccessible::Notification, [text] { return text; }, {}, {}, {}});
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QTimer::singleShot(10000, note, &QObject::deleteLater);
}

QAccessibleInterface* Accessibility::Factory(const QString&, QObject* object) {
    if (current_ == nullptr || object == nullptr || !object->isWidgetType()) return nullptr;
    const auto found = current_->widgets_.find(object);
    if (found != current_->widgets_.end()) return new DescribedWidget(static_cast<QWidget*>(object), found->second);
    if (auto* option = qobject_cast<QRadioButton*>(object); option != nullptr && !option->autoExclusive()) {
        return new DescribedWidget(option, OptionButtonDescription(option));
    }
    return nullptr;
}

}  // namespace tpb::qt

#include "app/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace pelmora {
namespace {

constexpr char PictureProperty[] = "pelmoraPicture";
constexpr char ScreenProperty[] = "pelmoraScreen";
constexpr char StatusBarProperty[] = "pelmoraStatusBar";
constexpr char NotificationProperty[] = "pelmoraNotification";
constexpr char AnnouncerName[] = "Announcements";

std::function<void(QWidget*, const QString&)>& Observer() {
    static std::function<void(QWidget*, const QString&)> observer;
    return observer;
}

// The drawn widgets and the screens have no class of their own in Qt's eyes, and a
// plain widget reads as an empty panel; a property marks them. A window reads its
// title as its name.
QAccessibleInterface* MarkedInterface(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(PictureProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->property(ScreenProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(StatusBarProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (widget->property(NotificationProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(MarkedInterface);
        return true;
    }();
    (void)installed;
}

constexpr char PasswordProperty[] = "pelmoraPassword";

// A password field with no text to read: with no text interface at all, the
// accessibility bridge drops the events that would carry each typed character, and
// there is no text a screen reader could ask for. Its role and state still say that
// it is a password field, so a screen reader does not echo the keys either.
class PasswordEditInterface : public QAccessibleWidget {
public:
    explicit PasswordEditInterface(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.passwordEdit = true;
        const bool readOnly = static_cast<const QLineEdit*>(widget())->isReadOnly();
        state.readOnly = readOnly;
        state.editable = !readOnly;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? QString() : QAccessibleWidget::text(t);
    }
};

constexpr char ChoiceListProperty[] = "pelmoraChoiceList";

// A closed drop-down list read with its chosen item as its text. A screen reader
// takes a list's value from its text or from the selected item of the list that
// drops down, and Qt offers neither until it drops down. The item reads as selected
// as a whole, so that a new choice, replacing the old one, is read out as it comes.
class ChoiceListInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceListInterface(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Named by its item, as Qt names a list on this platform; its caption is its label.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return Choice();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = static_cast<const QComboBox*>(widget())->view()->isVisible();
        return state;
    }

    QString text(int startOffset, int endOffset) const override {
        return Choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Choice().size()); }
    int selectionCount() const override { return Choice().isEmpty() ? 0 : 1; }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
    }
    int cursorPosition() const override { return 0; }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }
    // The item is chosen in the list, not edited as a text.
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

private:
    QString Choice() const { return static_cast<const QComboBox*>(widget())->currentText(); }
};

bool IsMarked(const QWidget* widget) {
    return widget->property(PictureProperty).toBool() ||
           widget->property(ScreenProperty).toBool() ||
           widget->property(StatusBarProperty).toBool() ||
           widget->property(NotificationProperty).toBool();
}

// The password edits and the lists marked so; and a frame or a plain widget inside a
// screen, which only gathers controls, reads as a panel: read as a frame (Qt's role for
// a QFrame), a screen reader takes it for a window of its own, and one that is not
// showing, since no window manager knows it.
QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(PasswordProperty).toBool()) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return new PasswordEditInterface(edit);
    }
    if (widget->property(ChoiceListProperty).toBool()) {
        if (auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && !list->isEditable())
            return new ChoiceListInterface(list);
    }
    const bool container =
        className == QLatin1String("QFrame") || className == QLatin1String("QWidget");
    // Qt's own parts (a list's viewport) keep what Qt gives them.
    if (!container || widget->isWindow() || IsMarked(widget) ||
        widget->objectName().startsWith(QLatin1String("qt_")))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Pane);
}

void InstallControlFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}

// An interface made before `widget` was marked would go on reading it as before.
template <typename Wanted>
void ForgetInterfaceUnless(QWidget* widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && dynamic_cast<Wanted*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QGroupBox* EnclosingGroup(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w != nullptr && !w->isWindow();
         w = w->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(w))
            return group;
    return nullptr;
}

// A control standing right in a group box has the box as its caption already, and a
// screen reader says it; a description would say the title once more.
bool IsLabelledBy(const QAccessibleInterface& control, const QWidget* group) {
    const auto labels = control.relations(QAccessible::Label);
    return std::any_of(labels.begin(), labels.end(),
                       [group](const auto& label) { return label.first->object() == group; });
}

// The window's notification, made hidden on its first announcement. Inside a status
// bar Orca reads it without saying "notification" first.
QWidget* Notification(QWidget* window) {
    if (auto* bar =
            window->findChild<QWidget*>(QLatin1String(AnnouncerName), Qt::FindDirectChildrenOnly))
        return bar->findChild<QWidget*>();
    auto* bar = new QWidget(window);
    bar->setObjectName(QLatin1String(AnnouncerName));
    bar->setProperty(StatusBarProperty, true);
    bar->hide();
    auto* notification = new QWidget(bar);
    notification->setProperty(NotificationProperty, true);
    return notification;
}

}  // namespace

void Caption(QLabel* label, QWidget* control) {
    label->setBuddy(control);
}

QLabel* CaptionFor(const QString& text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    const QString name = QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
    control->setAccessibleName(name);
    if (qobject_cast<QAbstractSpinBox*>(control) != nullptr)
        if (auto* edit = control->findChild<QLineEdit*>())
            edit->setAccessibleName(name);
    return label;
}

void DescribeControlsByGroup(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // A list reads its group box as its caption already.
        if (control->focusPolicy() == Qt::NoFocus || !control->accessibleDescription().isEmpty() ||
            qobject_cast<QComboBox*>(control) != nullptr)
            continue;
        const QGroupBox* group = EnclosingGroup(control);
        if (group == nullptr || group->title().isEmpty())
            continue;
        // A list or an edit without a caption of its own is already named by its group.
        const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
        if (read != nullptr && read->text(QAccessible::Name) == group->title())
            continue;
        if (read != nullptr && IsLabelledBy(*read, group))
            continue;
        control->setAccessibleDescription(group->title());
    }
}

void MakePicture(QWidget* picture, const QString& name) {
    InstallFactory();
    picture->setProperty(PictureProperty, true);
    picture->setAccessibleName(name);
}

void MakeScreenWindow(QWidget* screen) {
    InstallFactory();
    InstallControlFactory();
    screen->setProperty(ScreenProperty, true);
}

void MakePasswordEdit(QLineEdit* edit) {
    InstallControlFactory();
    edit->setEchoMode(QLineEdit::Password);
    edit->setProperty(PasswordProperty, true);
    ForgetInterfaceUnless<PasswordEditInterface>(edit);
}

void SayChoiceWhenChanged(QComboBox* list) {
    InstallControlFactory();
    list->setProperty(ChoiceListProperty, true);
    ForgetInterfaceUnless<ChoiceListInterface>(list);
    // The new item comes in as a text put in place, selected, which a screen reader
    // reads out (the old one going out would be read as a deleted selection). Qt's own
    // report of the change, a value change, is dropped by the desktop's bridge for a
    // list, which has no number for a value.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        QAccessibleTextInsertEvent inserted(list, 0, list->currentText());
        QAccessible::updateAccessibility(&inserted);
        QAccessibleEvent renamed(list, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

void NameButtonsWithoutPadding(QWidget* form) {
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        if (button->accessibleName().isEmpty() && caption.trimmed() != caption)
            button->setAccessibleName(caption.trimmed());
    }
}

void Announce(QWidget* from, const QString& text) {
    if (from != nullptr && !text.isEmpty()) {
        InstallFactory();
        QWidget* notification = Notification(from->window());
        notification->setAccessibleName(text);
        QAccessibleEvent appears(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appears);
    }
    if (Observer())
        Observer()(from, text);
}

void SetAnnouncementObserver(std::function<void(QWidget* from, const QString& text)> observer) {
    Observer() = std::move(observer);
}

}  // namespace pelmora
